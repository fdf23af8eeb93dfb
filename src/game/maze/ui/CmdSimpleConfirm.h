#pragma once

#include <cstdint>

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class MazeSceneManager;
class RoomManager;
class ControllPanel;

// The yes/no question: pick-ups, stairs, giving up, going to the title.
class CmdSimpleConfirm : public CmdBase {
public:
    enum class TYPE : int32_t {
        ZERO = 0,
        TAKE_WEAPON = 1,
        TAKE_ARMOR = 2,
        TAKE_RING = 3,
        TAKE_ITEM = 4,
        GIVEUP = 5,
        GO_TITLE = 6,
        STAIRS = 7,
        AD_RECOVERY_STAMINA = 8,
    };

    MazeSceneManager* MAZE_SCENE_MANAGER = nullptr;
    RoomManager* ROOM_MANAGER = nullptr;
    ControllPanel* CONTROL_PANEL = nullptr;
    TYPE CONFIRM_TYPE = TYPE::ZERO;
    engine::UiText* TEXT_LABEL = nullptr;
    engine::UiText* TEXT_MESSAGE = nullptr;
    engine::UiText* TEXT_BTN_OK_LABEL = nullptr;
    engine::UiText* TEXT_BTN_CANCEL_LABEL = nullptr;

    void TapOkButton();
    void TapCancelButton();
    // The down input answers OK to a pick-up or the stairs; true when used up.
    bool TapDownKey();

protected:
    void SubOpenProcess() override;
    void SubCloseProcess() override;
};
