#pragma once

#include "engine/Behaviour.h"
#include "game/grid/GridPositionData.h"

// A scene object standing on the grid: its cell and facing, kept in step with
// its transform (5 units a cell, the facing as a yaw).
class BaseObject : public engine::Behaviour {
public:
    void Awake() override { SubAwake(); }
    void Start() override { SubStart(); }
    void Update(float) override { SubUpdate(); }

    void SetGridPos(int x, int y, int z);
    void SetGridPosXZ(int x, int z);
    void SetGridPos(const GridPositionData& pos);
    void SetDirection(DirectionId::ID dir);
    void SetRandomDirection();
    GridPositionData& GetGridPosition() { return mGridPos; }
    const GridPositionData& GetGridPosition() const { return mGridPos; }
    DirectionId::ID GetDirection() const { return mGridPos.mDirection; }
    int CalcPositionSeedValue() const;

    static float GetYaw(DirectionId::ID dir);

protected:
    virtual void SubAwake() {}
    virtual void SubStart() {}
    virtual void SubUpdate() {}

    GridPositionData mGridPos;
};
