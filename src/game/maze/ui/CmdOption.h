#pragma once

#include <cstdint>

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class CmdMenu;

// The options window: operation and volume settings, and giving up the dive.
class CmdOption : public CmdBase {
public:
    enum class OPTION : int32_t { ZERO = 0, INPUT = 1, VOLUME = 2 };

    CmdMenu* CMD_MENU = nullptr;
    engine::UiText* TEXT_TITLE = nullptr;
    engine::UiText* BTN_INPUT_LABEL = nullptr;
    engine::UiText* BTN_VOLUME_LABEL = nullptr;
    engine::UiText* BTN_GIVEUP_LABEL = nullptr;
    engine::UiText* BTN_CLOSE_LABEL = nullptr;

    void TapTapButton();
    void TapVolumeButton();
    void TapGiveupButton();
    void TapCloseButton();
    void OpenSubCmd(OPTION opt);

protected:
    void SubOpenProcess() override;
    void SubCloseProcess() override;
};
