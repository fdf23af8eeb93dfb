#pragma once

#include "engine/Behaviour.h"

class MazeSceneManager;

// A developer panel: floor warp and money, only with the debug flag set.
class DebugPanel : public engine::Behaviour {
public:
    MazeSceneManager* MAZE_SCENE_MANAGER = nullptr;

    void TapWarpButton();
    void TapMoneyButton();
};
