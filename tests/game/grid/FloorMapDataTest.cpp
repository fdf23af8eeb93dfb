/*
 * Checks what the floor map records when the hero looks around: which cells are seen, and what
 * treasure was last seen on them. LookAround takes the room, the hero's cell and a function giving
 * the treasure at a cell. The view is a square reaching two cells each way, cut by walls and by
 * the edge of the floor. The tests start from an open floor and change a few cells or the hero's
 * place, so a result can be traced to one cause.
 */
#include "game/grid/FloorMapData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using B = BlockId::ID;

// A floor of plain cells, with the given cells changed.
RoomData OpenFloor() {
    // Each cell is set, so the tests do not rest on what a new RoomData holds.
    RoomData room;
    for (int z = 0; z < RoomData::SIDE; ++z) {
        for (int x = 0; x < RoomData::SIDE; ++x) {
            room.SetBlock(x, z, B::BLOCK);
        }
    }
    return room;
}

TrapId::ID Nothing(int, int) {
    return TrapId::ID::ZERO;
}

TEST(FloorMapDataTest, TheHeroSeesTwoCellsEveryWayOnOpenGround) {
    const RoomData room = OpenFloor();
    FloorMapData map;
    map.LookAround(room, 8, 8, Nothing);
    // Two cells each way plus the hero's own make 5 * 5 = 25. The unseen (11, 8) and (8, 5) are
    // three cells away.
    EXPECT_EQ(map.GetSeenCount(), 25);
    EXPECT_TRUE(map.IsSeen(6, 6));
    EXPECT_TRUE(map.IsSeen(10, 10));
    EXPECT_FALSE(map.IsSeen(11, 8));
    EXPECT_FALSE(map.IsSeen(8, 5));
}

TEST(FloorMapDataTest, AtTheFloorsCornerOnlyCellsOfTheFloorAreSeen) {
    const RoomData room = OpenFloor();
    FloorMapData map;
    map.LookAround(room, 0, 17, Nothing);
    // From (0, 17) the view keeps x from 0 to 2 and z from 15 to 17, which is 3 * 3 = 9 cells.
    // Asking about a cell off the floor must simply answer false.
    EXPECT_EQ(map.GetSeenCount(), 9);
    EXPECT_FALSE(map.IsSeen(-1, 17));
    EXPECT_FALSE(map.IsSeen(0, 18));
}

struct SightCase {
    const char* mName;
    B mBetween;     // the block at (9, 8), between the hero at (8, 8) and (10, 8)
    bool mFarSeen;  // (10, 8) is seen
};

class FloorMapSightTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(FloorMapSightTest, OnlyAFullWallHidesWhatLiesBehindIt) {
    RoomData room = OpenFloor();
    room.SetBlock(9, 8, GetParam().mBetween);
    FloorMapData map;
    map.LookAround(room, 8, 8, Nothing);
    EXPECT_TRUE(map.IsSeen(9, 8)) << "the cell in between is always seen";
    EXPECT_EQ(map.IsSeen(10, 8), GetParam().mFarSeen);
    // The straight line to (10, 10) runs through (9, 9), so the block at (9, 8) is not on it.
    EXPECT_TRUE(map.IsSeen(10, 10)) << "a diagonal past the wall's corner";
}

// WALLTHROUGH hides the cell behind it just as WALLFULL does. The low wall, the hole and the
// poison do not.
INSTANTIATE_TEST_SUITE_P(Blocks, FloorMapSightTest,
                         ::testing::Values(SightCase{"FullWall", B::WALLFULL, false},
                                           SightCase{"SeeThroughWall", B::WALLTHROUGH, false},
                                           SightCase{"LowWall", B::WALLHALF, true},
                                           SightCase{"Hole", B::ZERO, true},
                                           SightCase{"Poison", B::POISON, true}),
                         [](const ::testing::TestParamInfo<SightCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so mName must not contain spaces.
                             return std::string(info.param.mName);
                         });

TEST(FloorMapDataTest, AWallAcrossACorridorEndsTheViewAlongIt) {
    RoomData room = OpenFloor();
    for (int z = 0; z < RoomData::SIDE; ++z) {
        room.SetBlock(7, z, B::WALLFULL);
    }
    FloorMapData map;
    map.LookAround(room, 8, 8, Nothing);
    for (int z = 6; z <= 10; ++z) {
        EXPECT_TRUE(map.IsSeen(7, z)) << z;
        // x = 6 is within two cells of the hero but behind the wall, and the diagonal cells such
        // as (6, 6) must stay hidden too.
        EXPECT_FALSE(map.IsSeen(6, z)) << z;
    }
}

TEST(FloorMapDataTest, TreasureIsNotedWhenSeenAndForgottenWhenSeenGone) {
    const RoomData room = OpenFloor();
    FloorMapData map;
    bool lying = true;
    // lying is captured by reference, so setting it to false further down takes the treasure away
    // for the same lambda.
    const auto treasure = [&lying](int x, int z) {
        return lying && x == 10 && z == 8 ? TrapId::ID::WEAPON : TrapId::ID::ZERO;
    };
    map.LookAround(room, 5, 8, treasure);
    EXPECT_EQ(map.GetTreasure(10, 8), TrapId::ID::ZERO) << "out of sight";
    map.LookAround(room, 8, 8, treasure);
    EXPECT_EQ(map.GetTreasure(10, 8), TrapId::ID::WEAPON);
    lying = false;
    // From x = 4 the view ends at x = 6, so the map cannot know that the treasure at x = 10 is
    // gone and keeps its note. The look from x = 9 reaches the empty cell and clears it.
    map.LookAround(room, 4, 8, treasure);
    EXPECT_EQ(map.GetTreasure(10, 8), TrapId::ID::WEAPON) << "as last seen";
    map.LookAround(room, 9, 8, treasure);
    EXPECT_EQ(map.GetTreasure(10, 8), TrapId::ID::ZERO);
}

TEST(FloorMapDataTest, ResetForgetsEverything) {
    const RoomData room = OpenFloor();
    FloorMapData map;
    // Gives a coin for each cell asked about, so Reset has treasure notes to clear as well as seen
    // cells.
    map.LookAround(room, 8, 8, [](int, int) { return TrapId::ID::COIN; });
    map.Reset();
    EXPECT_EQ(map.GetSeenCount(), 0);
    EXPECT_EQ(map.GetTreasure(8, 8), TrapId::ID::ZERO);
}

}  // namespace
