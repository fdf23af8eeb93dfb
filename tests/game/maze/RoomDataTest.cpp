/*
 * Pins down how an 18 by 18 room is put together from four 9 by 9 codes, where its marks and
 * stairs end up, and how the seeded search picks a free cell. The helpers build rooms from a fixed
 * layout, from one master code used four times, or from holes alone, and the tests read them back
 * cell by cell. Building uses the same search to place stairs when the codes mark none, so several
 * tests compare the two by seed. The last tests cover the names and colours derived from floor and
 * block types.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/frame/RandomManager.h"
#include "game/grid/RoomData.h"
#include "game/ids/BlockId.h"
#include "game/ids/FixRoomId.h"
#include "game/ids/FloorTypeId.h"
#include "game/maze/RoomDataMaster.h"

namespace {

using B = BlockId::ID;
using Fix = FixRoomId::ID;

// The stored parts are not in quadrant order: quadrants 0, 1, 2 and 3 take parts 0, 3, 1 and 2.
// Passing them as 0 to 3 would put parts in the wrong corners.
void BuildFixed(RoomData& room, Fix id, int seed = 1) {
    room.InitDataByCode(FixRoomId::GetFixRoomData(id, 0), FixRoomId::GetFixRoomData(id, 3),
                        FixRoomId::GetFixRoomData(id, 1), FixRoomId::GetFixRoomData(id, 2), seed);
}

// The same code fills all four quadrants, so the room looks the same after each quarter turn,
// apart from the stairs.
void BuildAll(RoomData& room, int code, int seed) {
    const std::string_view c = RoomDataMaster::GetRoomData(code);
    room.InitDataByCode(c, c, c, c, seed);
}

int CountBlocks(const RoomData& room, B block) {
    int n = 0;
    for (int x = 0; x < 18; ++x) {
        for (int z = 0; z < 18; ++z) {
            n += room.GetBlock(x, z) == block ? 1 : 0;
        }
    }
    return n;
}

// Building places stairs even when the codes are nothing but holes, so every cell is cleared
// afterwards to get a truly empty floor.
RoomData HolesOnly() {
    const std::string holes(81, ' ');
    RoomData room;
    room.InitDataByCode(holes, holes, holes, holes, 1);
    for (int x = 0; x < 18; ++x) {
        for (int z = 0; z < 18; ++z) {
            room.SetBlock(x, z, B::ZERO);
        }
    }
    return room;
}

// Reduces a mark to x and z, so its facing plays no part in comparisons.
std::pair<int, int> Cell(const GridPositionData& mark) {
    return {mark.mPosX, mark.mPosZ};
}

}  // namespace

TEST(RoomDataTest, OutsideTheFloorIsAHoleAndIgnoresWrites) {
    RoomData room;
    BuildAll(room, 0, 3);
    EXPECT_EQ(room.GetBlock(-1, 5), B::ZERO);
    EXPECT_EQ(room.GetBlock(18, 0), B::ZERO);
    EXPECT_EQ(room.GetBlock(0, 18), B::ZERO);
    // The write must be dropped without spilling into a neighbouring cell or failing; the read
    // after it still reports a hole.
    room.SetBlock(18, 3, B::BLOCK);
    EXPECT_EQ(room.GetBlock(18, 3), B::ZERO);
    EXPECT_FALSE(room.IsAbleRideOnBlock(-1, 4));
}

TEST(RoomDataTest, CodeZeroEverywhereIsOneSquareCorridorWithStairsOnIt) {
    RoomData room;
    BuildAll(room, 0, 12345);
    std::set<std::pair<int, int>> open;
    for (int x = 0; x < 18; ++x) {
        for (int z = 0; z < 18; ++z) {
            if (room.GetBlock(x, z) != B::ZERO) {
                open.insert({x, z});
            }
        }
    }
    std::set<std::pair<int, int>> ring;
    // Each side runs from 4 to 13, ten cells. The corners are inserted twice but the set keeps
    // them once, which leaves 4 * 10 - 4 = 36 cells.
    for (int k = 4; k <= 13; ++k) {
        ring.insert({k, 4});
        ring.insert({k, 13});
        ring.insert({4, k});
        ring.insert({13, k});
    }
    EXPECT_EQ(open, ring);
    EXPECT_EQ(CountBlocks(room, B::STAIRS), 1);
    // The stairs stand where the seeded search lands on the plain corridor.
    int sx = -1;
    int sz = -1;
    for (const auto& [x, z] : ring) {
        if (room.GetBlock(x, z) == B::STAIRS) {
            sx = x;
            sz = z;
        }
    }
    // The search does not accept stairs. Turning them back into plain floor restores the room as
    // it was when the builder searched, so the same seed must lead to the same cell.
    room.SetBlock(sx, sz, B::BLOCK);
    int x = -1;
    int z = -1;
    ASSERT_TRUE(room.GetFreeBlockPosition(x, z, 12345));
    EXPECT_EQ(std::make_pair(x, z), std::make_pair(sx, sz));
    // Only a mark in the code sets the goal position; stairs placed by the search leave it unset.
    EXPECT_FALSE(RoomData::IsMarkSet(room.mGoalPos));
    EXPECT_FALSE(RoomData::IsMarkSet(room.mStartPos));
}

TEST(RoomDataTest, EachQuadrantReadsItsPartTurnedAboutTheCentre) {
    // One marked cell at part row 1, column 2 shows where each quadrant puts it.
    std::string code(81, ' ');
    // Codes are stored row by row, nine characters each, so row 1, column 2 is index 11.
    code[1 * 9 + 2] = 'W';
    const std::string holes(81, ' ');
    struct Case {
        int mQuadrant;
        int mX;
        int mZ;
    };
    // For part row r and column c the cell is (c, r), (17 - r, c), (r, 17 - c) and (17 - c, 17 -
    // r) in quadrants 0 to 3. With r = 1 and c = 2, quadrant 1 gives x = 17 - 1 = 16 and z = 2.
    const Case cases[] = {{0, 2, 1}, {1, 16, 2}, {2, 1, 15}, {3, 15, 16}};
    for (const Case& c : cases) {
        RoomData room;
        room.InitDataByCode(c.mQuadrant == 0 ? code : holes, c.mQuadrant == 1 ? code : holes,
                            c.mQuadrant == 2 ? code : holes, c.mQuadrant == 3 ? code : holes, 2);
        EXPECT_EQ(room.GetBlock(c.mX, c.mZ), B::WALLFULL) << "quadrant " << c.mQuadrant;
        // Also catches a part that is copied into more than one quadrant.
        EXPECT_EQ(CountBlocks(room, B::WALLFULL), 1);
    }
}

TEST(RoomDataTest, FixedLayoutsHaveTheirMarks) {
    struct Case {
        Fix mId;
        std::pair<int, int> mStart;
        std::pair<int, int> mStairs;
        bool mBoss;
        std::pair<int, int> mBossCell;
        std::pair<int, int> mReward;
    };
    // The boss and reward cells are left empty for the entrance and are read only when mBoss is
    // true.
    const Case cases[] = {
        {Fix::ENTRANCE, {6, 8}, {10, 8}, false, {}, {}},
        {Fix::COLOSSEUM, {11, 5}, {3, 12}, true, {6, 11}, {3, 10}},
        {Fix::MOLER_ROOM, {11, 5}, {3, 12}, true, {6, 10}, {3, 10}},
        {Fix::LUCIFER_ROOM, {11, 6}, {2, 12}, true, {7, 10}, {2, 10}},
        {Fix::RING, {6, 6}, {9, 9}, true, {11, 6}, {8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mId));
        RoomData room;
        BuildFixed(room, c.mId);
        EXPECT_EQ(Cell(room.mStartPos), c.mStart);
        ASSERT_TRUE(RoomData::IsMarkSet(room.mGoalPos));
        EXPECT_EQ(Cell(room.mGoalPos), c.mStairs);
        EXPECT_EQ(room.GetBlock(c.mStairs.first, c.mStairs.second), B::STAIRS);
        EXPECT_EQ(CountBlocks(room, B::STAIRS), 1);
        // The start mark is a position on ordinary floor, not a block of its own.
        EXPECT_EQ(room.GetBlock(c.mStart.first, c.mStart.second), B::BLOCK);
        EXPECT_EQ(RoomData::IsMarkSet(room.mBossPos), c.mBoss);
        // Boss and reward marks come in pairs: a layout has both or neither.
        EXPECT_EQ(RoomData::IsMarkSet(room.mRewardPos), c.mBoss);
        if (c.mBoss) {
            EXPECT_EQ(Cell(room.mBossPos), c.mBossCell);
            EXPECT_EQ(Cell(room.mRewardPos), c.mReward);
        }
    }
}

TEST(RoomDataTest, EntranceIsOpenFloorWithAHalfWallFrame) {
    RoomData room;
    BuildFixed(room, Fix::ENTRANCE);
    for (int x = 0; x < 18; ++x) {
        for (int z = 0; z < 18; ++z) {
            // The frame spans x 4 to 12 and z 6 to 11. The two end columns are wall over their
            // whole height, the columns between only at z 6 and 11. That makes 2 * 6 + 2 * 7 = 26
            // wall cells, and the cells outside the frame must be floor as well.
            const bool edge = (x == 4 || x == 12) ? (z >= 6 && z <= 11)
                                                  : (z == 6 || z == 11) && x >= 4 && x <= 12;
            const B block = room.GetBlock(x, z);
            if (edge) {
                EXPECT_EQ(block, B::WALLHALF) << x << "," << z;
            } else {
                EXPECT_TRUE(block == B::BLOCK || block == B::STAIRS) << x << "," << z;
            }
        }
    }
}

TEST(RoomDataTest, BossNookOpensOnlyThroughItsWall) {
    RoomData room;
    BuildFixed(room, Fix::COLOSSEUM);
    // The stairs at (3, 12) and the reward at (3, 10) lie beyond this wall, while the boss and the
    // start are on the near side. As the only full wall in the room, it is the one block that
    // closes the nook.
    EXPECT_EQ(room.GetBlock(4, 11), B::WALLFULL);
    EXPECT_EQ(CountBlocks(room, B::WALLFULL), 1);
    for (int x = 5; x <= 12; ++x) {
        for (int z = 5; z <= 12; ++z) {
            EXPECT_TRUE(room.IsAbleRideOnBlock(x, z));
        }
    }
    // The same room object is filled again, so a rebuild has to replace the earlier layout's
    // blocks.
    BuildFixed(room, Fix::LUCIFER_ROOM);
    EXPECT_EQ(room.GetBlock(3, 11), B::WALLFULL);
    EXPECT_GT(CountBlocks(room, B::POISON), 0);
    BuildFixed(room, Fix::MOLER_ROOM);
    EXPECT_GT(CountBlocks(room, B::WILDERNESS), 0);
}

// The enum's end values ZERO and NUM name no layout; each of the four parts must fall back to the
// same one, or a room would mix layouts.
TEST(RoomDataTest, UnknownFixedLayoutReadsColosseum) {
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(FixRoomId::GetFixRoomData(Fix::ZERO, index),
                  FixRoomId::GetFixRoomData(Fix::COLOSSEUM, index));
        EXPECT_EQ(FixRoomId::GetFixRoomData(Fix::NUM, index),
                  FixRoomId::GetFixRoomData(Fix::COLOSSEUM, index));
    }
}

TEST(RoomDataTest, MasterCodesAreWellFormedAndJoin) {
    ASSERT_EQ(RoomDataMaster::GetRoomDataNum(), 63);
    for (int i = 0; i < RoomDataMaster::GetRoomDataNum(); ++i) {
        const std::string_view code = RoomDataMaster::GetRoomData(i);
        ASSERT_EQ(code.size(), 81u) << i;
        // Index 44 is row 4, column 8, and index 76 is row 8, column 4: the middles of the two
        // edges that face the other quadrants. In quadrant 0 index 44 lands on (8, 4), and in
        // quadrant 1 index 76 lands on (9, 4), right beside it. Floor at both places therefore
        // lets any code join any other.
        EXPECT_EQ(code[44], 'B') << i;
        EXPECT_EQ(code[76], 'B') << i;
        EXPECT_EQ(code.find_first_not_of("BPXWw "), std::string_view::npos) << i;
    }
    // Indexes on either side of the range 0 to 62 read entry 0. The last check makes sure that the
    // fallback does not already swallow 62, the last real entry.
    EXPECT_EQ(RoomDataMaster::GetRoomData(-1), RoomDataMaster::GetRoomData(0));
    EXPECT_EQ(RoomDataMaster::GetRoomData(63), RoomDataMaster::GetRoomData(0));
    EXPECT_NE(RoomDataMaster::GetRoomData(62), RoomDataMaster::GetRoomData(0));
}

TEST(RoomDataTest, FreeCellSearchIsPureAndFindsStandableCells) {
    RoomData room;
    for (int seed = 0; seed < 300; ++seed) {
        // With 300 seeds and 63 codes, each code is tried at least four times with different
        // seeds.
        BuildAll(room, seed % 63, seed);
        int x = -1;
        int z = -1;
        ASSERT_TRUE(room.GetFreeBlockPosition(x, z, seed));
        const B block = room.GetBlock(x, z);
        // Stairs are left out although the hero can stand on them, so nothing placed by this
        // search lands on them.
        EXPECT_TRUE(block == B::BLOCK || block == B::POISON || block == B::WILDERNESS) << seed;
        int again = -1;
        int againZ = -1;
        // Repeating the call with the same seed must give the same cell, so a search may not
        // depend on how many came before it.
        room.GetFreeBlockPosition(again, againZ, seed);
        EXPECT_EQ(std::make_pair(again, againZ), std::make_pair(x, z)) << seed;
    }
}

TEST(RoomDataTest, SearchScansRingsAroundADiagonalCentreButNeverTheCentre) {
    for (int seed = 0; seed < 100; ++seed) {
        // Draws the number the search itself draws from this seed. It serves as both x and z,
        // which is why the centre lies on the diagonal.
        const int c = RandomManager::Instance().GetIntRandBySeed(0, 18, seed);
        RoomData room = HolesOnly();
        room.SetBlock(c, c, B::BLOCK);
        int x = -1;
        int z = -1;
        // The centre is the only floor in the room here, and the search must still fail.
        EXPECT_FALSE(room.GetFreeBlockPosition(x, z, seed))
            << "the centre itself is never a result";
        if (c == 0 || c == 17) {
            continue;  // part of ring 1 lies outside the floor
        }

        // Ring 1 is scanned row by row from dz = -1: (c + 1, c) comes before (c - 1, c + 1),
        // and (c, c - 1) before both.
        room.SetBlock(c - 1, c + 1, B::POISON);
        // The cells are added in the reverse of the scanning order, so a result that followed the
        // order of writing would be caught. Take c = 5: (4, 6) is written first, yet (6, 5) must
        // win because its row comes earlier.
        room.SetBlock(c + 1, c, B::WILDERNESS);
        ASSERT_TRUE(room.GetFreeBlockPosition(x, z, seed));
        EXPECT_EQ(std::make_pair(x, z), std::make_pair(c + 1, c));
        // This cell is in the row above, dz = -1, and so displaces the previous winner.
        room.SetBlock(c, c - 1, B::BLOCK);
        ASSERT_TRUE(room.GetFreeBlockPosition(x, z, seed));
        EXPECT_EQ(std::make_pair(x, z), std::make_pair(c, c - 1));
        // Stairs, walls and holes never qualify.
        RoomData walled = HolesOnly();
        walled.SetBlock(c + 1, c, B::STAIRS);
        walled.SetBlock(c - 1, c, B::WALLFULL);
        walled.SetBlock(c, c + 1, B::WALLHALF);
        EXPECT_FALSE(walled.GetFreeBlockPosition(x, z, seed));
    }
}

TEST(RoomDataTest, FailedSearchFallsBackByParityAndStillPlacesStairs) {
    const std::string holes(81, ' ');
    RoomData room;
    room.InitDataByCode(holes, holes, holes, holes, 5);
    // An odd seed falls back to (8, 4) and an even one to (4, 8). In quadrant 0 these are the
    // cells of indexes 44 and 76, which are floor in every master code.
    EXPECT_EQ(room.GetBlock(8, 4), B::STAIRS);
    EXPECT_EQ(CountBlocks(room, B::STAIRS), 1);
    int x = 0;
    int z = 0;
    // The search reports failure but still writes the fallback cell to x and z. Callers have to
    // look at the result to tell it from a real find.
    EXPECT_FALSE(room.GetFreeBlockPosition(x, z, 5));
    EXPECT_EQ(std::make_pair(x, z), std::make_pair(8, 4));
    EXPECT_FALSE(room.GetFreeBlockPosition(x, z, 6));
    EXPECT_EQ(std::make_pair(x, z), std::make_pair(4, 8));
    room.InitDataByCode(holes, holes, holes, holes, 6);
    EXPECT_EQ(room.GetBlock(4, 8), B::STAIRS);
}

TEST(RoomDataTest, CodeCharacters) {
    // Case matters: 'W' and 'w' are different walls, and 'b' is a hole. The mark letters also
    // convert to holes here, because this function knows blocks only.
    const std::pair<char, B> table[] = {
        {'B', B::BLOCK},    {'P', B::POISON}, {'X', B::WILDERNESS}, {'W', B::WALLFULL},
        {'w', B::WALLHALF}, {' ', B::ZERO},   {'S', B::ZERO},       {'G', B::ZERO},
        {'E', B::ZERO},     {'R', B::ZERO},   {'b', B::ZERO},       {'?', B::ZERO}};
    for (const auto& [ch, block] : table) {
        EXPECT_EQ(RoomData::ConvChar2Block(ch), block) << ch;
    }
    RoomData room;
    // Through this call the same 'S' becomes floor and records the start cell, which the plain
    // conversion cannot do.
    room.SetBlockByCodeChar(3, 4, 'S');
    EXPECT_EQ(room.GetBlock(3, 4), B::BLOCK);
    EXPECT_EQ(Cell(room.mStartPos), std::make_pair(3, 4));
    EXPECT_TRUE(RoomData::IsMarkSet(room.mStartPos));
}

TEST(RoomDataTest, StandableAndStairsPredicates) {
    // Standing on a block and being a wall are not opposites: WALLEDGE can be stood on, the other
    // three walls cannot.
    const std::pair<B, bool> table[] = {
        {B::ZERO, false},     {B::BLOCK, true},        {B::STAIRS, true},
        {B::POISON, true},    {B::WILDERNESS, true},   {B::WALLFULL, false},
        {B::WALLHALF, false}, {B::WALLTHROUGH, false}, {B::WALLEDGE, true}};
    RoomData room;
    for (const auto& [block, standable] : table) {
        room.SetBlock(2, 2, block);
        EXPECT_EQ(room.IsAbleRideOnBlock(2, 2), standable) << static_cast<int>(block);
        EXPECT_EQ(room.IsStairsBlock(2, 2), block == B::STAIRS);
    }
}

TEST(BlockFileNameTest, FloorTypeAndBlockMakeTheModelName) {
    using F = FloorTypeId::ID;
    EXPECT_EQ(BlockId::GetFileName(F::FOREST, B::STAIRS), "forest_stairs");
    EXPECT_EQ(BlockId::GetFileName(F::PLAIN, B::WALLEDGE), "plain_walledge");
    // Floor types outside the real range, NUM and ZERO, fall back to the plain models, so a name
    // is still produced.
    EXPECT_EQ(BlockId::GetFileName(F::NUM, B::WALLEDGE), "plain_walledge");
    EXPECT_EQ(BlockId::GetFileName(F::ZERO, B::BLOCK), "plain_block");
    // A block without a model gives an empty name, not a fallback. That holds for the hole and for
    // 9, the first value after WALLEDGE.
    EXPECT_EQ(BlockId::GetFileName(F::CAVE, B::ZERO), "");
    EXPECT_EQ(BlockId::GetFileName(F::LUCIFER, static_cast<B>(9)), "");
    EXPECT_EQ(BlockId::GetFileName(F::VOLCANO, B::WALLTHROUGH), "volcano_wallthrough");
    const std::pair<F, const char*> types[] = {
        {F::ZERO, "plain"},      {F::PLAIN, "plain"},       {F::FOREST, "forest"},
        {F::CAVE, "cave"},       {F::WATERWAY, "waterway"}, {F::TEMPLE, "temple"},
        {F::VOLCANO, "volcano"}, {F::LUCIFER, "lucifer"},   {F::NUM, "plain"}};
    for (const auto& [type, name] : types) {
        EXPECT_EQ(FloorTypeId::GetFloorTypeFileName(type), name);
    }
}

TEST(BlockFileNameTest, BackgroundColours) {
    using F = FloorTypeId::ID;
    EXPECT_EQ(FloorTypeId::GetBackgroundColor(F::WATERWAY),
              (engine::Color{0.0f, 0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(FloorTypeId::GetBackgroundColor(F::FOREST), (engine::Color{0.2f, 0.3f, 0.2f, 1.0f}));
    // The end value NUM shares the colour of PLAIN, in line with the fallback for the file names.
    EXPECT_EQ(FloorTypeId::GetBackgroundColor(F::NUM), FloorTypeId::GetBackgroundColor(F::PLAIN));
    EXPECT_EQ(FloorTypeId::GetBackgroundColor(F::ZERO), (engine::Color{0.2f, 0.2f, 0.2f, 1.0f}));
}
