/*
 * Builds a floor of 18 x 18 cells from four text parts and answers questions about its blocks.
 * Building clears the marks, reads every cell from the codes, and places the stairs last, either
 * on the goal mark or on a free cell chosen from the seed. The marks are filled while the
 * characters are read, so they are complete only after all four parts.
 */
#include "game/grid/RoomData.h"

#include "game/frame/RandomManager.h"

namespace {

constexpr int kPart = GameConst::PART_SIDE_BLOCK_NUM;
constexpr int kLast = GameConst::ROOM_SIDE_BLOCK_NUM - 1;
constexpr int kMaxRing = 9;

// A code shorter than 81 characters reads as spaces past its end, which become holes; characters
// after the 81st are not used.
char CodeChar(std::string_view code, int row, int column) {
    const size_t k = static_cast<size_t>(row * kPart + column);
    return k < code.size() ? code[k] : ' ';
}

}  // namespace

RoomData::RoomData() {
    ResetMark(mStartPos);
    ResetMark(mGoalPos);
    ResetMark(mBossPos);
    ResetMark(mRewardPos);
}

void RoomData::ResetMark(GridPositionData& mark) {
    mark.mPosX = 0;
    mark.mPosY = -1;
    mark.mPosZ = 0;
    mark.mDirection = DirectionId::ID::LEFT;
}

bool RoomData::IsAbleRideOn(BlockId::ID block) {
    return block != BlockId::ID::ZERO && block != BlockId::ID::WALLFULL &&
           block != BlockId::ID::WALLHALF && block != BlockId::ID::WALLTHROUGH;
}

void RoomData::InitDataByCode(std::string_view codeLeftTop, std::string_view codeRightTop,
                              std::string_view codeLeftBottom, std::string_view codeRightBottom,
                              int seed) {
    // Cleared first because a part may lack a mark letter, and a mark from the previous floor
    // would otherwise stay set.
    ResetMark(mStartPos);
    ResetMark(mGoalPos);
    ResetMark(mBossPos);
    ResetMark(mRewardPos);
    // Each quadrant reads its part turned about the centre, so part row 0 and
    // column 0 always lie on the floor's outer edges.
    for (int i = 0; i < kPart; ++i) {
        for (int j = 0; j < kPart; ++j) {
            SetBlockByCodeChar(j, i, CodeChar(codeLeftTop, i, j));
            // For the right top part, character 0 (row 0, column 0) is read at j = 8, i = 0 and
            // lands on (17, 0). Its last character, row 8, column 8, lands on (9, 8) beside the
            // floor's centre.
            SetBlockByCodeChar(kPart + j, i, CodeChar(codeRightTop, kLast - (kPart + j), i));
            SetBlockByCodeChar(j, kPart + i, CodeChar(codeLeftBottom, j, kLast - (kPart + i)));
            SetBlockByCodeChar(kPart + j, kPart + i,
                               CodeChar(codeRightBottom, kLast - (kPart + i), kLast - (kPart + j)));
        }
    }
    // Has to follow the loops: reading 'G' lays plain ground, and only here does that cell become
    // stairs.
    if (IsMarkSet(mGoalPos)) {
        SetBlock(mGoalPos.mPosX, mGoalPos.mPosZ, BlockId::ID::STAIRS);
        return;
    }
    // Without a goal letter mGoalPos stays unset, so the stairs can then be found only by their
    // block. The return value is not needed, since the search fills in a cell even when it fails.
    int x = 0;
    int z = 0;
    GetFreeBlockPosition(x, z, seed);
    SetBlock(x, z, BlockId::ID::STAIRS);
}

void RoomData::SetBlock(int x, int z, BlockId::ID block) {
    if (IsInside(x, z)) {
        mBlockTable[static_cast<size_t>(x)][static_cast<size_t>(z)] = block;
    }
}

BlockId::ID RoomData::GetBlock(int x, int z) const {
    if (!IsInside(x, z)) {
        return BlockId::ID::ZERO;
    }
    return mBlockTable[static_cast<size_t>(x)][static_cast<size_t>(z)];
}

bool RoomData::IsAbleRideOnBlock(int x, int z) const {
    return IsAbleRideOn(GetBlock(x, z));
}

bool RoomData::IsStairsBlock(int x, int z) const {
    return GetBlock(x, z) == BlockId::ID::STAIRS;
}

// Walks outwards in square rings around a seeded centre and takes the first free ground. The same
// floor and seed give the same cell.
bool RoomData::GetFreeBlockPosition(int& resultX, int& resultZ, int seed) const {
    RandomManager& random = RandomManager::Instance();
    const int centreX = random.GetIntRandBySeed(0, GameConst::ROOM_SIDE_BLOCK_NUM, seed);
    const int centreZ = random.GetIntRandBySeed(0, GameConst::ROOM_SIDE_BLOCK_NUM, seed);
    for (int d = 1; d <= kMaxRing; ++d) {
        for (int dz = -d; dz <= d; ++dz) {
            for (int dx = -d; dx <= d; ++dx) {
                // Skips the inside of the square, which smaller rings have already covered. The
                // centre itself is never tested, because the rings start at 1.
                if (dx != -d && dx != d && dz != -d && dz != d) {
                    continue;
                }
                const BlockId::ID block = GetBlock(centreX + dx, centreZ + dz);
                // Stairs can be stood on but are not listed here, so they are never returned as
                // free ground.
                if (block == BlockId::ID::BLOCK || block == BlockId::ID::POISON ||
                    block == BlockId::ID::WILDERNESS || block == BlockId::ID::WALLEDGE) {
                    resultX = centreX + dx;
                    resultZ = centreZ + dz;
                    return true;
                }
            }
        }
    }
    // The fallback is (8, 4) for an odd seed and (4, 8) for an even one, without looking at the
    // block there. Comparing with 0 also works for negative odd seeds, whose remainder is -1.
    const bool odd = (seed % 2) != 0;
    resultX = odd ? 8 : 4;
    resultZ = odd ? 4 : 8;
    return false;
}

// A mark letter records its cell and lays plain ground under it; if a letter occurs twice, the
// later one read keeps the mark.
void RoomData::SetBlockByCodeChar(int x, int z, char ch) {
    GridPositionData* mark = nullptr;
    switch (ch) {
        case 'S':
            mark = &mStartPos;
            break;
        case 'G':
            mark = &mGoalPos;
            break;
        case 'E':
            mark = &mBossPos;
            break;
        case 'R':
            mark = &mRewardPos;
            break;
        default:
            SetBlock(x, z, ConvChar2Block(ch));
            return;
    }
    mark->mPosX = x;
    // Height 0 is what makes IsMarkSet true.
    mark->mPosY = 0;
    mark->mPosZ = z;
    SetBlock(x, z, BlockId::ID::BLOCK);
}

// Case matters: 'W' is a full wall, 'w' a half one. Unknown characters become holes.
BlockId::ID RoomData::ConvChar2Block(char ch) {
    switch (ch) {
        case 'B':
            return BlockId::ID::BLOCK;
        case 'P':
            return BlockId::ID::POISON;
        case 'X':
            return BlockId::ID::WILDERNESS;
        case 'W':
            return BlockId::ID::WALLFULL;
        case 'w':
            return BlockId::ID::WALLHALF;
        default:
            return BlockId::ID::ZERO;
    }
}
