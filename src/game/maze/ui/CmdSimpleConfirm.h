#pragma once

#include <cstdint>

#include "engine/UiButton.h"
#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"
#include "game/maze/ui/SimpleConfirmKind.h"

class ControllPanel;
class MazeCommands;
class RoomCommands;

// The yes/no question: pick-ups, stairs, giving up, going to the title.
class CmdSimpleConfirm : public CmdBase {
public:
    using TYPE = SimpleConfirmKind::TYPE;

    MazeCommands* MAZE_SCENE_MANAGER = nullptr;
    RoomCommands* ROOM_MANAGER = nullptr;
    ControllPanel* CONTROL_PANEL = nullptr;
    TYPE CONFIRM_TYPE = TYPE::ZERO;
    engine::UiText* TEXT_LABEL = nullptr;
    engine::UiText* TEXT_MESSAGE = nullptr;
    engine::UiText* TEXT_BTN_OK_LABEL = nullptr;
    engine::UiText* TEXT_BTN_CANCEL_LABEL = nullptr;
    engine::UiButton* BTN_OK = nullptr;
    engine::UiButton* BTN_CANCEL = nullptr;

    void TapOkButton();
    void TapCancelButton();
    // The down input answers OK to a pick-up or the stairs; true when used up.
    bool TapDownKey();
    // Questions whose YES cannot be taken back.
    static bool IsDestructive(TYPE type);

protected:
    void SubOpenProcess() override;
    void SubCloseProcess() override;
};
