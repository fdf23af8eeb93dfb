/*
 * Turns a facing and a relative direction into grid movement. Steps are looked up in a table by
 * facing and direction and scaled by the step count, while the turns change only the facing. The
 * turns and the table have to agree: turning left and stepping forward must reach the same cell as
 * stepping to the left.
 */
#include "game/grid/GridPositionData.h"

namespace {

struct Step {
    int mX;
    int mZ;
};

int Index(DirectionId::ID id) {
    return static_cast<int>(id);
}

bool IsFacing(DirectionId::ID id) {
    return id == DirectionId::ID::LEFT || id == DirectionId::ID::RIGHT ||
           id == DirectionId::ID::UP || id == DirectionId::ID::DOWN;
}

// [facing][relative direction], both indexed by DirectionId number (0 = ZERO).
constexpr Step kSteps[5][5] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    // facing LEFT (-X): left hand, right hand, forward, backward
    {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}},
    // facing RIGHT (+X)
    {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}},
    // facing UP (+Z)
    {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}},
    // facing DOWN (-Z)
    {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}},
};

// Anything but the four real directions gives no movement, which also keeps the table indexes
// within 0 to 4.
Step StepOf(DirectionId::ID facing, DirectionId::ID dir) {
    if (!IsFacing(facing) || !IsFacing(dir)) {
        return {0, 0};
    }
    return kSteps[Index(facing)][Index(dir)];
}

}  // namespace

// Height 0 counts as set when the position is used as a floor mark, so this does not clear a mark.
void GridPositionData::InitPosData() {
    mPosX = 0;
    mPosY = 0;
    mPosZ = 0;
    mDirection = DirectionId::ID::LEFT;
}

void GridPositionData::CopyPosData(const GridPositionData& src) {
    *this = src;
}

// At (4, 7) facing UP, two steps RIGHT use the entry {1, 0}: x becomes 4 + 2 = 6 and z stays 7.
// The position itself is not changed.
int GridPositionData::GetNextPosX(DirectionId::ID dir, int stepNum) const {
    return mPosX + StepOf(mDirection, dir).mX * stepNum;
}

int GridPositionData::GetNextPosZ(DirectionId::ID dir, int stepNum) const {
    return mPosZ + StepOf(mDirection, dir).mZ * stepNum;
}

void GridPositionData::TurnLeft() {
    using ID = DirectionId::ID;
    switch (mDirection) {
        case ID::LEFT:
            mDirection = ID::DOWN;
            break;
        case ID::DOWN:
            mDirection = ID::RIGHT;
            break;
        case ID::RIGHT:
            mDirection = ID::UP;
            break;
        case ID::UP:
            mDirection = ID::LEFT;
            break;
        default:
            break;
    }
}

// The exact reverse of TurnLeft; a facing outside the four stays as it is.
void GridPositionData::TurnRight() {
    using ID = DirectionId::ID;
    switch (mDirection) {
        case ID::LEFT:
            mDirection = ID::UP;
            break;
        case ID::UP:
            mDirection = ID::RIGHT;
            break;
        case ID::RIGHT:
            mDirection = ID::DOWN;
            break;
        case ID::DOWN:
            mDirection = ID::LEFT;
            break;
        default:
            break;
    }
}

void GridPositionData::TurnAround() {
    if (IsFacing(mDirection)) {
        mDirection = DirectionId::GetAroundDir(mDirection);
    }
}
