/*
 * Places a scene object on the grid by writing its transform and its stored cell or facing
 * together. Positions and directions should be changed through these setters, since a write to
 * only one side would leave the two apart.
 */
#include "game/grid/BaseObject.h"

#include "engine/SceneObject.h"
#include "game/frame/GameConst.h"
#include "game/frame/RandomManager.h"

// LEFT is the zero yaw, and each right turn adds 90: LEFT 0, UP 90, RIGHT 180, DOWN 270.
float BaseObject::GetYaw(DirectionId::ID dir) {
    switch (dir) {
        case DirectionId::ID::UP:
            return 90.0f;
        case DirectionId::ID::RIGHT:
            return 180.0f;
        case DirectionId::ID::DOWN:
            return 270.0f;
        default:
            return 0.0f;
    }
}

void BaseObject::SetGridPos(int x, int y, int z) {
    GetSceneObject()->SetLocalPosition({x * GameConst::BLOCK_INTERVAL,
                                        y * GameConst::BLOCK_INTERVAL,
                                        z * GameConst::BLOCK_INTERVAL});
    mGridPos.mPosX = x;
    mGridPos.mPosY = y;
    mGridPos.mPosZ = z;
}

void BaseObject::SetGridPosXZ(int x, int z) {
    // The height is read back from the transform, so a y that is not a whole number of cells
    // survives the move.
    const engine::Vec3 p = GetSceneObject()->GetLocalPosition();
    GetSceneObject()->SetLocalPosition(
        {x * GameConst::BLOCK_INTERVAL, p.y, z * GameConst::BLOCK_INTERVAL});
    mGridPos.mPosX = x;
    mGridPos.mPosZ = z;
}

void BaseObject::SetGridPos(const GridPositionData& pos) {
    SetGridPos(pos.mPosX, pos.mPosY, pos.mPosZ);
}

void BaseObject::SetDirection(DirectionId::ID dir) {
    mGridPos.mDirection = dir;
    GetSceneObject()->SetLocalEulerAngles({0.0f, GetYaw(dir), 0.0f});
}

void BaseObject::SetRandomDirection() {
    static constexpr DirectionId::ID kByDraw[4] = {DirectionId::ID::LEFT, DirectionId::ID::RIGHT,
                                                   DirectionId::ID::UP, DirectionId::ID::DOWN};
    SetDirection(kByDraw[RandomManager::Instance().GetIntRand(0, 4)]);
}

int BaseObject::CalcPositionSeedValue() const {
    // Differs for each cell while z stays within 0 to 17: x 2, z 3 gives 2 * 18 + 3 = 39. Height
    // is not included.
    return mGridPos.mPosX * GameConst::ROOM_SIDE_BLOCK_NUM + mGridPos.mPosZ;
}
