/*
 * Hands the taps of two developer buttons to the maze commands; without those, a tap does nothing.
 */
#include "game/maze/ui/DebugPanel.h"

#include "game/maze/ui/MazeCommands.h"

void DebugPanel::TapWarpButton() {
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoWarpFloor5();
    }
}

void DebugPanel::TapMoneyButton() {
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->GetDebugMoney();
    }
}
