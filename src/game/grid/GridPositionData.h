#pragma once

#include "game/ids/DirectionId.h"

// A cell on a floor and a facing; steps are taken relative to the facing.
class GridPositionData {
public:
    int mPosX = 0;
    int mPosY = 0;  // -1 marks "not set" in a floor's marks
    int mPosZ = 0;
    DirectionId::ID mDirection = DirectionId::ID::LEFT;

    void InitPosData();
    void CopyPosData(const GridPositionData& src);
    int GetNextPosX(DirectionId::ID dir, int stepNum) const;
    int GetNextPosZ(DirectionId::ID dir, int stepNum) const;
    void TurnLeft();
    void TurnRight();
    void TurnAround();
};
