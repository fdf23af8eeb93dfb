#pragma once

#include <cstdint>

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class ControllPanel;

// The menu bar along the bottom of the dungeon screen; open all the dive.
class CmdMenu : public CmdBase {
public:
    enum class COMMAND : int32_t { EQUIP = 0, ITEM = 1, OPTION = 2, INFO = 3, CLOSE = 4 };

    ControllPanel* CONTROL_PANEL = nullptr;
    engine::UiText* TEXT_LABEL = nullptr;
    engine::UiText* BTN_EQUIP_LABEL = nullptr;
    engine::UiText* BTN_ITEM_LABEL = nullptr;
    engine::UiText* BTN_OPTION_LABEL = nullptr;
    engine::UiText* BTN_INFO_LABEL = nullptr;
    engine::UiText* BTN_CLOSE_LABEL = nullptr;

    void TapEquipButton();
    void TapItemButton();
    void TapOptionButton();
    void TapInfoButton();
    void TapCloseButton();

protected:
    void SubOpenProcess() override;
};
