#pragma once

#include "engine/Behaviour.h"

class MazeCommands;

// A developer panel: floor warp and money, only with the debug flag set.
class DebugPanel : public engine::Behaviour {
public:
    MazeCommands* MAZE_SCENE_MANAGER = nullptr;

    void TapWarpButton();
    void TapMoneyButton();
};
