#pragma once

#include <cstdint>
#include <string>

#include "game/frame/GameConst.h"
#include "game/ids/InputTypeId.h"
#include "game/ids/TapPositionId.h"
#include "game/save/SaveCodec.h"

// The settings record: hero name, play time, volumes and input options.
class SystemSaveData {
public:
    // Members in file order.
    std::string mPlayerName = "ＰＬＡＹＥＲ";
    int32_t mPlayTime = 0;
    bool mFullScreenFlg = true;
    int32_t mBgmVolume = GameConst::DEFAULT_BGM_VOLUME;
    int32_t mSeVolume = GameConst::DEFAULT_SE_VOLUME;
    int32_t mInputTypeId = 0;
    bool mInputReverseFlg = false;
    int32_t mTapPositionId = 0;
    int32_t mTapAreaAdjustValue = 3;

    void InitSystemSaveData();
    // A name read from a file is held to the rule of typed names.
    void KeepNameToRule();

    InputTypeId::ID GetInputTypeId() const;
    void SetInputTypeId(InputTypeId::ID id);
    TapPositionId::ID GetTapPositionId() const;
    void SetTapPositionId(TapPositionId::ID id);

    static const SaveCodec<SystemSaveData>& Codec();
};
