#pragma once

#include <array>
#include <string_view>

#include "game/frame/GameConst.h"
#include "game/grid/GridPositionData.h"
#include "game/ids/BlockId.h"

// The block table of one floor with its start, stairs, boss and reward marks.
// Cells outside the floor read as holes and ignore writes, so neighbour tests
// at the border need no bounds checks.
class RoomData {
public:
    static constexpr int SIDE = GameConst::ROOM_SIDE_BLOCK_NUM;

    GridPositionData mStartPos;
    GridPositionData mGoalPos;
    GridPositionData mBossPos;
    GridPositionData mRewardPos;

    RoomData();

    void InitDataByCode(std::string_view codeLeftTop, std::string_view codeRightTop,
                        std::string_view codeLeftBottom, std::string_view codeRightBottom,
                        int seed);
    void SetBlock(int x, int z, BlockId::ID block);
    BlockId::ID GetBlock(int x, int z) const;
    bool IsAbleRideOnBlock(int x, int z) const;
    bool IsStairsBlock(int x, int z) const;
    bool GetFreeBlockPosition(int& resultX, int& resultZ, int seed) const;
    void SetBlockByCodeChar(int x, int z, char ch);
    static BlockId::ID ConvChar2Block(char ch);

    // A mark is set when its height is 0; -1 means not set.
    static bool IsMarkSet(const GridPositionData& mark) { return mark.mPosY == 0; }
    // The can-be-stood-on rule applied to a block kind.
    static bool IsAbleRideOn(BlockId::ID block);

private:
    static void ResetMark(GridPositionData& mark);
    static bool IsInside(int x, int z) { return x >= 0 && x < SIDE && z >= 0 && z < SIDE; }

    // mBlockTable[x][z]: column x, row z.
    std::array<std::array<BlockId::ID, SIDE>, SIDE> mBlockTable{};
};
