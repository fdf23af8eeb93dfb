#pragma once

#include <array>

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class CmdOption;

// Volume settings: ten steps each for the sound effects and the music.
class CmdOptVolume : public CmdBase {
public:
    static constexpr int VOLUME_NUM = 10;

    CmdOption* CMD_OPTION = nullptr;
    engine::UiText* TEXT_TITLE = nullptr;
    engine::UiText* TEXT_LBL_SE = nullptr;
    engine::UiText* TEXT_LBL_BGM = nullptr;
    std::array<engine::UiText*, VOLUME_NUM> TEXT_BTN_SE_LIST{};
    std::array<engine::UiText*, VOLUME_NUM> TEXT_BTN_BGM_LIST{};

    void ChangeSeVolume(int volume, bool update);
    void ChangeBgmVolume(int volume, bool update);
    void TapCloseButton();

protected:
    void SubOpenProcess() override;
};
