#pragma once

#include <cstdint>
#include <vector>

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class ControllPanel;
namespace engine {
class UiButton;
}

// The menu bar along the bottom of the dungeon screen; open all the dive.
class CmdMenu : public CmdBase {
public:
    enum class COMMAND : int32_t { EQUIP = 0, ITEM = 1, OPTION = 2, INFO = 3, CLOSE = 4, MAP = 5 };

    ControllPanel* CONTROL_PANEL = nullptr;
    engine::UiText* TEXT_LABEL = nullptr;
    engine::UiText* BTN_EQUIP_LABEL = nullptr;
    engine::UiText* BTN_ITEM_LABEL = nullptr;
    engine::UiText* BTN_OPTION_LABEL = nullptr;
    engine::UiText* BTN_INFO_LABEL = nullptr;
    engine::UiText* BTN_CLOSE_LABEL = nullptr;
    engine::UiText* BTN_MAP_LABEL = nullptr;
    // The bar's buttons and the monster window's close: what the keys reach in the menu.
    std::vector<engine::UiButton*> BTN_LIST;

    void TapEquipButton();
    void TapItemButton();
    void TapOptionButton();
    void TapInfoButton();
    void TapCloseButton();
    // Also the M key and a gamepad's Back or X.
    void TapMapButton();

    // The bar takes the keys' focus only when asked (Tab, a gamepad's Y) or
    // while a large window is open; otherwise the arrows steer the hero.
    void ToggleKeyFocus();
    void UpdateKeyNavigation(bool largeWindowOpen);
    bool IsKeyFocus() const { return mKeyFocusFlg; }

protected:
    void SubOpenProcess() override;

private:
    bool mKeyFocusFlg = false;
};
