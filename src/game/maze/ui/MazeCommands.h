#pragma once

#include "game/ids/DirectionId.h"

// What the dungeon's windows and panels ask of the scene controller.
// MazeSceneManager implements it.
class MazeCommands {
public:
    virtual void DoInput(DirectionId::ID dir) = 0;
    virtual void DoPreTap() = 0;
    virtual void CancelCharge() = 0;
    virtual void GoNextFloor() = 0;
    virtual void DoWarpFloor5() = 0;
    virtual void GetDebugMoney() = 0;

protected:
    ~MazeCommands() = default;
};
