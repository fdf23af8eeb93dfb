/*
 * Builds floors with the room manager and checks what they contain: an 18 x 18 table of cells, the
 * block objects that show it, monsters, traps, the hero's start and the look of the edge walls.
 * Enter(dungeon, floor) starts a dungeon, and InitRoom(floor) then rebuilds the same room in
 * place, so tests can compare one build with the next. Save and share data outlive a rebuild, so a
 * changed seed, a carried item or a spent present shapes the following floor. The wall tests read
 * maps keyed by x * 1000 + z and compare the table with the block that is shown, since the two may
 * differ on purpose.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "game/actors/FloorBlock.h"
#include "game/frame/GameConst.h"
#include "game/maze/CameraStand.h"
#include "game/maze/MazeFloorFixture.h"
#include "game/maze/SightLine.h"
#include "game/maze/WallManager.h"
#include "game/rules/EncountMaster.h"

namespace {

using B = BlockId::ID;
using D = DirectionId::ID;

// Holds plain values and no pointers to monsters or traps, so a snapshot taken before InitRoom can
// still be compared after the objects it was read from have been reused.
struct FloorSnapshot {
    std::vector<B> mTable;
    std::tuple<int, int, D> mStart;
    FloorTypeId::ID mFloorType;
    std::vector<std::tuple<MonsterId::ID, int, int, int, bool>> mMonsters;
    std::vector<std::tuple<TrapId::ID, int, int, int, int>> mTraps;

    // Compares member by member, and vectors compare in order, so two floors match only if their
    // monsters and traps are also listed in the same sequence.
    bool operator==(const FloorSnapshot&) const = default;
};

}  // namespace

class RoomManagerBuildTest : public MazeFloorFixture {
protected:
    // Walks the table row by row, which puts cell (x, z) at index z * 18 + x; (10, 8) lands at
    // 154. A new property of a floor is covered by the rebuild test only once it is added both
    // here and to FloorSnapshot.
    FloorSnapshot Snapshot() const {
        FloorSnapshot s;
        for (int z = 0; z < 18; ++z) {
            for (int x = 0; x < 18; ++x) {
                s.mTable.push_back(mRoom->GetRoomData().GetBlock(x, z));
            }
        }
        const GridPositionData start = HeroCell();
        s.mStart = {start.mPosX, start.mPosZ, start.mDirection};
        s.mFloorType = mRoom->GetRoomFloorTypeId();
        for (const Monster* m : Monsters().GetEnableMonsterList()) {
            const GridPositionData& p = m->GetGridPosition();
            // The enabled flag is recorded instead of filtered on, so an entry that is listed but
            // switched off still has to match between builds.
            s.mMonsters.emplace_back(m->GetData().mParam->mMonsterId, m->GetData().mLevel, p.mPosX,
                                     p.mPosZ, m->IsEnableMonster());
        }
        for (const Trap* t : Traps().GetEnableTrapList()) {
            // Traps are treated differently from monsters: one that is listed but switched off is
            // skipped and cannot make two floors differ.
            if (!t->IsEnableTrap()) {
                continue;
            }
            const GridPositionData& p = t->GetGridPosition();
            s.mTraps.emplace_back(t->GetTrapId(), t->GetTrapLevel(), t->GetTrapOption(), p.mPosX,
                                  p.mPosZ);
        }
        return s;
    }
    // Counts by the enabled flag because the block list is a pool: its size only bounds the number
    // of blocks on show.
    int CountShownBlocks() const {
        int n = 0;
        for (const FloorBlock* b : mRoom->GetBlockList()) {
            n += b->IsBlockEnable() ? 1 : 0;
        }
        return n;
    }
    // Reads the table and never the block objects, which makes it an independent figure to hold
    // against CountShownBlocks.
    int CountCells(B block) const {
        int n = 0;
        for (int z = 0; z < 18; ++z) {
            for (int x = 0; x < 18; ++x) {
                n += mRoom->GetRoomData().GetBlock(x, z) == block ? 1 : 0;
            }
        }
        return n;
    }
    // Tests the enabled flag along with the position, so a switched-off pool block is never
    // returned, whatever cell it holds. A cell without a shown block gives null, hence the
    // ASSERT_NE before callers use the result.
    const FloorBlock* BlockAt(int x, int z) const {
        for (const FloorBlock* b : mRoom->GetBlockList()) {
            const GridPositionData& p = b->GetGridPosition();
            if (b->IsBlockEnable() && p.mPosX == x && p.mPosZ == z) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(RoomManagerBuildTest, SameSeedAndFloorRebuildTheSameFloor) {
    for (DungeonId::ID dungeon :
         {DungeonId::ID::PLAIN, DungeonId::ID::ENDLESS, DungeonId::ID::CAVE}) {
        Enter(dungeon, 1);
        for (int floor : {1, 2, 7, 11, 20}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(dungeon) << " floor " << floor);
            mRoom->InitRoom(floor);
            const FloorSnapshot first = Snapshot();
            // Building the next floor in between overwrites the room's state, so the match that
            // follows must come from the seed and the floor number and not from leftovers of the
            // first build.
            mRoom->InitRoom(floor + 1);
            EXPECT_FALSE(Snapshot() == first) << "another floor looks different";
            mRoom->InitRoom(floor);
            EXPECT_TRUE(Snapshot() == first);
        }
    }
    // A different dive seed gives a different floor.
    Enter(DungeonId::ID::PLAIN, 3);
    const FloorSnapshot before = Snapshot();
    // Only the seed changes, and InitRoom is called without a new Enter, so the build itself has
    // to pick up the saved value.
    Save().mDungeonSeed += 17;
    mRoom->InitRoom(3);
    EXPECT_FALSE(Snapshot() == before);
}

TEST_F(RoomManagerBuildTest, ADamagedAddedLevelIsBoundedForTheFloorsMonsters) {
    // These are the two ends of int32_t. The lower one is written as a subtraction because
    // 2147483648 does not fit an int before the minus sign is applied. Adding even 1 to the upper
    // one in plain int arithmetic would overflow.
    for (const int32_t added : {2147483647, -2147483647 - 1}) {
        // Has to be set before Enter, since the monsters checked below get their levels while the
        // floor is built.
        Save().mDungeonAddLevel = added;
        Enter(DungeonId::ID::PLAIN, 3);
        for (const Monster* m : Monsters().GetEnableMonsterList()) {
            EXPECT_GE(m->GetData().mLevel, 1) << added;
            EXPECT_LE(m->GetData().mLevel, GameConst::MAX_STATUS_VALUE) << added;
            EXPECT_GT(m->GetData().mHpMax, 0) << added;
        }
    }
}

TEST_F(RoomManagerBuildTest, OrdinaryFloorHasTenMonstersTreasureAndOneStairsCell) {
    Enter(DungeonId::ID::PLAIN, 3);
    EXPECT_EQ(CountCells(B::STAIRS), 1);
    EXPECT_FALSE(mRoom->IsRoomLastFloor());
    EXPECT_EQ(mRoom->GetRoomBoss(), MonsterId::ID::ZERO);
    const GridPositionData start = HeroCell();
    EXPECT_TRUE(mRoom->GetRoomData().IsAbleRideOnBlock(start.mPosX, start.mPosZ));
    // Ten is the upper bound; together with the next check, a count from 1 to 10 passes.
    EXPECT_LE(Monsters().GetEnableMonsterList().size(), 10u);
    EXPECT_GE(Monsters().GetEnableMonsterList().size(), 1u);
    // The start cell must hold neither a monster nor a trap, so the hero does not begin the floor
    // on top of one.
    EXPECT_EQ(Monsters().GetMonsterByGridPos(start.mPosX, start.mPosZ), nullptr);
    EXPECT_EQ(Traps().GetTrapByGridPos(start.mPosX, start.mPosZ), nullptr);
    for (const Monster* m : Monsters().GetEnableMonsterList()) {
        // Same form as the boss reward's level, base + floor - 1: with 5 as the base, floor 3
        // gives 7 and floor 1 gives the base itself.
        EXPECT_EQ(m->GetData().mLevel, 5 + 3 - 1);
        EXPECT_FALSE(m->IsBoss());
    }
    // The hero faces into the floor from its quadrant.
    const D expected = start.mPosX <= 8 ? (start.mPosZ <= 8 ? D::RIGHT : D::DOWN)
                                        : (start.mPosZ <= 8 ? D::UP : D::LEFT);
    // Index 8 is the last of the lower half, as 18 cells split into 0 to 8 and 9 to 17. A start at
    // (4, 12) has a low x and a high z, so the hero must face DOWN, towards smaller z.
    EXPECT_EQ(start.mDirection, expected);
}

TEST_F(RoomManagerBuildTest, EntranceFloorIsFixedWithLunchBoxAndNoMonsters) {
    Enter(DungeonId::ID::ENDLESS, 0);
    EXPECT_EQ(mRoom->GetRoomFloorTypeId(), FloorTypeId::ID::PLAIN);
    EXPECT_EQ(HeroCell().mPosX, 6);
    EXPECT_EQ(HeroCell().mPosZ, 8);
    EXPECT_EQ(HeroCell().mDirection, D::RIGHT);
    // The stairs lie on the hero's own row, four cells ahead in the direction faced at the start.
    EXPECT_EQ(mRoom->GetRoomData().GetBlock(10, 8), B::STAIRS);
    ASSERT_NE(BlockAt(10, 8), nullptr);
    EXPECT_EQ(BlockAt(10, 8)->GetDirection(), D::RIGHT);
    EXPECT_EQ(EnabledMonsterCount(), 0);
    const Trap* lunch = Traps().GetTrapByGridPos(8, 9);
    ASSERT_NE(lunch, nullptr);
    EXPECT_EQ(lunch->GetTrapId(), TrapId::ID::ITEM);
    EXPECT_EQ(lunch->GetTrapItemId(), ItemId::ID::LUNCH_BOX);
    // A king's present would lie on (9, 9), so the cell stays empty when none is waiting.
    EXPECT_EQ(Traps().GetTrapByGridPos(9, 9), nullptr);

    // Slot 3 is used and not slot 0, so a build that looked at the first slot alone would lay out
    // a second lunch box.
    Save().SetCarryItem(3, ItemId::ID::LUNCH_BOX);
    mRoom->InitRoom(0);
    EXPECT_EQ(Traps().GetTrapByGridPos(8, 9), nullptr)
        << "a carried lunch box is not laid out again";
}

// The build compares the hero's weapon and armour levels and gives the lower half, with a tie
// going to the weapon. Laying the present out also sets the shared level back to 0, which is why
// rebuilding the entrance leaves (9, 9) empty.
TEST_F(RoomManagerBuildTest, KingsPresentFillsTheWeakerHalfOnce) {
    Share().mKingsPresentLevel = 12;
    Enter(DungeonId::ID::PLAIN, 0);
    const Trap* present = Traps().GetTrapByGridPos(9, 9);
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->GetTrapId(), TrapId::ID::WEAPON)
        << "weapon level 1 is not above armour level 1";
    EXPECT_EQ(present->GetTrapLevel(), 12);
    EXPECT_EQ(Share().mKingsPresentLevel, 0);
    mRoom->InitRoom(0);
    EXPECT_EQ(Traps().GetTrapByGridPos(9, 9), nullptr);

    // With the weapon at 9, the armour is now the weaker half. The shared level must be set again
    // as well, because the first present has used it up.
    Save().SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 9, 0);
    Share().mKingsPresentLevel = 4;
    Enter(DungeonId::ID::PLAIN, 0);
    ASSERT_NE(Traps().GetTrapByGridPos(9, 9), nullptr);
    EXPECT_EQ(Traps().GetTrapByGridPos(9, 9)->GetTrapId(), TrapId::ID::ARMOR);
}

TEST_F(RoomManagerBuildTest, LastFloorOfADungeonIsItsBossRoom) {
    struct Case {
        DungeonId::ID mDungeon;
        int mFloor;
        MonsterId::ID mBoss;
        std::pair<int, int> mBossCell;
        std::pair<int, int> mReward;
    };
    const Case cases[] = {
        {DungeonId::ID::PLAIN, 11, MonsterId::ID::WEREWOLF, {6, 11}, {3, 10}},
        {DungeonId::ID::TUTORIAL, 5, MonsterId::ID::CHAMELEON, {6, 11}, {3, 10}},
        {DungeonId::ID::CAVE, 21, MonsterId::ID::MOLER, {6, 10}, {3, 10}},
        {DungeonId::ID::LUCIFER_PALACE, 51, MonsterId::ID::LUCIFER, {7, 10}, {2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mDungeon));
        // The boss room lies one past GetLastFloorNum: for PLAIN that returns 10 and the boss
        // waits on floor 11. Asserting this first stops a stale case table from testing an
        // ordinary floor.
        ASSERT_EQ(EncountMaster::GetLastFloorNum(c.mDungeon) + 1, c.mFloor);
        Enter(c.mDungeon, c.mFloor);
        EXPECT_TRUE(mRoom->IsRoomLastFloor());
        EXPECT_EQ(mRoom->GetRoomBoss(), c.mBoss);
        ASSERT_EQ(Monsters().GetEnableMonsterList().size(), 1u);
        const Monster& boss = *Monsters().GetEnableMonsterList().front();
        EXPECT_TRUE(boss.IsBoss());
        EXPECT_EQ(boss.GetData().mParam->mMonsterId, c.mBoss);
        EXPECT_EQ(std::make_pair(boss.GetGridPosition().mPosX, boss.GetGridPosition().mPosZ),
                  c.mBossCell);
        // The boss looks opposite to the hero's starting direction: a hero facing RIGHT meets a
        // boss facing LEFT.
        EXPECT_EQ(boss.GetDirection(), DirectionId::GetAroundDir(HeroCell().mDirection));
        const Trap* reward = Traps().GetTrapByGridPos(c.mReward.first, c.mReward.second);
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(reward->GetTrapId() == TrapId::ID::WEAPON ||
                    reward->GetTrapId() == TrapId::ID::ARMOR);
        // With a base level of 5, floor 11 would give a reward of level 5 + 11 - 1 = 15.
        EXPECT_EQ(reward->GetTrapLevel(), mRoom->GetDungeonParam().mBaseLevel + c.mFloor - 1);
        EXPECT_EQ(Traps().GetEnableTrapList().size(), 1u)
            << "a boss floor has no scattered treasure";
        EXPECT_FALSE(mRoom->GetWallMap().empty()) << "the nook is walled in";
        // The ladder and the cleaner are refused here while the herb is still allowed, so the ban
        // depends on the item and does not cover the whole floor.
        EXPECT_FALSE(mRoom->IsAbleUsePlayersItem(ItemId::ID::LADDER));
        EXPECT_FALSE(mRoom->IsAbleUsePlayersItem(ItemId::ID::CLEANER));
        EXPECT_TRUE(mRoom->IsAbleUsePlayersItem(ItemId::ID::HERB));
    }
    // One floor earlier is ordinary again, which shows that the ladder ban is lifted outside the
    // boss room.
    Enter(DungeonId::ID::PLAIN, 10);
    EXPECT_FALSE(mRoom->IsRoomLastFloor());
    EXPECT_TRUE(mRoom->IsAbleUsePlayersItem(ItemId::ID::LADDER));
}

TEST_F(RoomManagerBuildTest, EndlessDungeonMeetsABossEveryTwentyFloors) {
    // Floors 19 and 21 stand on either side of the first boss floor. The later rebuild for 21 also
    // proves that a boss chosen for an earlier floor is cleared.
    Enter(DungeonId::ID::ENDLESS, 19);
    EXPECT_EQ(mRoom->GetRoomBoss(), MonsterId::ID::ZERO);
    for (int floor : {20, 40, 60}) {
        mRoom->InitRoom(floor);
        EXPECT_NE(mRoom->GetRoomBoss(), MonsterId::ID::ZERO) << floor;
        // A boss alone does not make a floor the last one, so code must not use GetRoomBoss and
        // IsRoomLastFloor interchangeably.
        EXPECT_FALSE(mRoom->IsRoomLastFloor());
        EXPECT_EQ(EnabledMonsterCount(), 1);
    }
    mRoom->InitRoom(21);
    EXPECT_EQ(mRoom->GetRoomBoss(), MonsterId::ID::ZERO);
}

TEST_F(RoomManagerBuildTest, RandomTypeDungeonKeepsOneTypePerFiveFloors) {
    Enter(DungeonId::ID::ENDLESS, 1);
    for (int block = 0; block < 6; ++block) {
        // Groups start at 1, not 0: block 0 covers floors 1 to 5 and block 5 covers 26 to 30.
        // Floor 20 meets a boss and must still share the type of floors 16 to 19.
        mRoom->InitRoom(block * 5 + 1);
        const FloorTypeId::ID type = mRoom->GetRoomFloorTypeId();
        EXPECT_NE(type, FloorTypeId::ID::ZERO);
        for (int floor = block * 5 + 2; floor <= block * 5 + 5; ++floor) {
            mRoom->InitRoom(floor);
            EXPECT_EQ(mRoom->GetRoomFloorTypeId(), type) << floor;
        }
    }
    Enter(DungeonId::ID::FOREST, 4);
    EXPECT_EQ(mRoom->GetRoomFloorTypeId(), FloorTypeId::ID::FOREST);
}

TEST_F(RoomManagerBuildTest, BlockObjectsShowExactlyTheTable) {
    Enter(DungeonId::ID::PLAIN, 2);
    for (int floor = 2; floor < 8; ++floor) {
        mRoom->InitRoom(floor);
        // 324 is 18 x 18, the whole table; a cell other than ZERO needs a block on show, and that
        // includes walls and stairs.
        const int openCells = 324 - CountCells(B::ZERO);
        EXPECT_EQ(CountShownBlocks(), openCells);
        // The pool may be larger than needed, because blocks from an earlier, more open floor stay
        // in the list switched off.
        EXPECT_GE(static_cast<int>(mRoom->GetBlockList().size()), openCells);
        EXPECT_EQ(static_cast<int>(mRoom->GetWallMap().size()), CountCells(B::WALLFULL));
        for (int z = 0; z < 18; ++z) {
            for (int x = 0; x < 18; ++x) {
                const B cell = mRoom->GetRoomData().GetBlock(x, z);
                const FloorBlock* block = BlockAt(x, z);
                if (cell == B::ZERO) {
                    EXPECT_EQ(block, nullptr);
                    continue;
                }
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(block->GetFloorTypeId(), mRoom->GetRoomFloorTypeId());
                EXPECT_EQ(block->GetGridPosition().mPosY, -1);
                if (cell == B::STAIRS) {
                    // Faces away from its first open neighbour: +x, -z, -x, +z.
                    const RoomData& r = mRoom->GetRoomData();
                    // The first match wins, so order matters: stairs open on both -z and -x face
                    // UP, since -z is tried before -x.
                    const D facing = r.IsAbleRideOnBlock(x + 1, z)   ? D::LEFT
                                     : r.IsAbleRideOnBlock(x, z - 1) ? D::UP
                                     : r.IsAbleRideOnBlock(x - 1, z) ? D::RIGHT
                                                                     : D::DOWN;
                    EXPECT_EQ(block->GetBlockId(), B::STAIRS);
                    EXPECT_EQ(block->GetDirection(), facing);
                } else if (cell != B::WALLFULL) {
                    // Full walls are left out of this branch because their block may show
                    // WALLTHROUGH while the table still says WALLFULL. Other blocks have to match
                    // the table and keep the direction LEFT.
                    EXPECT_EQ(block->GetBlockId(), cell);
                    EXPECT_EQ(block->GetDirection(), D::LEFT);
                }
            }
        }
    }
}

TEST_F(RoomManagerBuildTest, PoolsNeverLeakOverAThousandFloors) {
    Enter(DungeonId::ID::ENDLESS, 1);
    engine::SceneObject* blockGroup = mRoom->BLOCK_GROUP;
    size_t largestBlocks = 0;
    for (int floor = 0; floor < 1000; ++floor) {
        // Cycles through floors 0 to 119, which mixes the entrance, ordinary floors and the boss
        // floors at each multiple of 20, so the pools have to serve very different demands.
        mRoom->InitRoom(floor % 120);
        Frames(1);
        const size_t blocks = mRoom->GetBlockList().size();
        // The list size acts as a high-water mark: it may grow from floor to floor, up to one
        // block per cell, but must not fall.
        EXPECT_GE(blocks, largestBlocks) << "the block pool never shrinks";
        largestBlocks = blocks;
        ASSERT_LE(blocks, 324u);
        // Ties the list to the scene: a block dropped from the list but left under the group, or
        // added twice, would make the two counts differ.
        ASSERT_EQ(blockGroup->GetChildCount(), blocks);
        ASSERT_LE(Monsters().GetAllMonsterList().size(),
                  static_cast<size_t>(RoomManager::MONSTER_NUM));
        ASSERT_LE(Traps().GetAllTrapList().size(), static_cast<size_t>(TrapManager::MAX_TRAP_NUM));
        ASSERT_EQ(CountShownBlocks(), 324 - CountCells(B::ZERO));
        for (const FloorBlock* b : mRoom->GetBlockList()) {
            ASSERT_EQ(b->GetSceneObject()->GetChildCount(), 1u) << "one model child, reused";
        }
        for (const Monster* m : Monsters().GetAllMonsterList()) {
            ASSERT_LE(m->GetBodyGroup()->GetChildCount(), 2u) << "replaced figures are gone";
        }
    }
    // The edge walls are kept in the camera stand's own wall manager. Checking after the loop
    // shows that the rebuilds neither added to them nor removed any.
    EXPECT_EQ(mRoom->CAMERA_STAND->WALL_MANAGER->GetBlockList().size(), 37u);
}

TEST_F(RoomManagerBuildTest, SeeThroughWindowFollowsTheHerosRightSide) {
    Enter(DungeonId::ID::PLAIN, 1);
    ASSERT_FALSE(mRoom->GetWallMap().empty());
    std::vector<std::pair<int, int>> walls;
    for (const auto& [key, block] : mRoom->GetWallMap()) {
        // Undoes the map key: 4011 stands for cell (4, 11). This is unambiguous because z stays
        // below 18, far under 1000.
        walls.emplace_back(key / 1000, key % 1000);
    }
    const auto [wx, wz] = walls.front();
    // Stand so that the wall is the right-hand neighbour: facing UP, right is +X.
    PlaceHero(wx - 1, wz, D::UP);
    mRoom->UpdateWallsVisible();
    for (const auto& [key, block] : mRoom->GetWallMap()) {
        const int x = key / 1000;
        const int z = key % 1000;
        // The window is three cells long and runs along the hero's facing, centred on the wall
        // beside him. A hero at (3, 5) facing UP opens x = 4 for z from 4 to 6.
        const bool inside = x == wx && z >= wz - 1 && z <= wz + 1;
        EXPECT_EQ(block->GetBlockId(), inside ? B::WALLTHROUGH : B::WALLFULL) << x << "," << z;
        // Only the shown block changes. Code that reads the table must go on seeing a solid wall
        // here.
        EXPECT_EQ(mRoom->GetRoomData().GetBlock(x, z), B::WALLFULL) << "the table keeps the wall";
    }
    // Facing LEFT the right-hand side is +Z and the window runs along X.
    PlaceHero(wx, wz - 1, D::LEFT);
    // This second update must also undo the first: walls of the old window that lie outside the
    // new one are expected to be WALLFULL again.
    mRoom->UpdateWallsVisible();
    for (const auto& [key, block] : mRoom->GetWallMap()) {
        const int x = key / 1000;
        const int z = key % 1000;
        const bool inside = z == wz && x >= wx - 1 && x <= wx + 1;
        EXPECT_EQ(block->GetBlockId(), inside ? B::WALLTHROUGH : B::WALLFULL);
    }
}

// The entrance's ring of low walls stands between the camera and the hero
// inside it; those on the view show only their outline, the rest stay solid.
TEST_F(RoomManagerBuildTest, LowWallsBetweenTheCameraAndTheHeroAreSeenThrough) {
    Enter(DungeonId::ID::TEMPLE, 0);
    ASSERT_FALSE(mRoom->GetLowWallMap().empty());
    // Moves the camera to the hero's present pose before the see-through walls are worked out, so
    // the cells returned here and the eye position read later in onView belong to the same view.
    const auto seeThroughCells = [&] {
        mRoom->CAMERA_STAND->AdjustPlayer();
        mRoom->KeepHeroInView();
        std::vector<std::pair<int, int>> cells;
        for (const auto& [key, block] : mRoom->GetLowWallMap()) {
            const int x = key / 1000;
            const int z = key % 1000;
            EXPECT_EQ(mRoom->GetRoomData().GetBlock(x, z), B::WALLHALF) << "the table keeps it";
            // Low walls differ from full ones: their block id stays WALLHALF and the see-through
            // state is a separate flag, so it cannot be read from the id.
            EXPECT_EQ(block->GetBlockId(), B::WALLHALF);
            if (block->IsSeeThrough()) {
                cells.emplace_back(x, z);
            }
        }
        return cells;
    };
    // Checks one direction only: a see-through wall must lie on a cell between the eye and the
    // hero. It does not demand that a low wall on that line be see-through.
    const auto onView = [&](const std::vector<std::pair<int, int>>& cells) {
        const engine::Vec3 eye = mRoom->CAMERA_STAND->CAMERA->GetSceneObject()->GetWorldPosition();
        const std::vector<SightLine::Cell> view =
            SightLine::CellsBetween(eye, Hero().BODY_GROUP->GetWorldPosition());
        for (const auto& cell : cells) {
            EXPECT_NE(std::find(view.begin(), view.end(), cell), view.end())
                << cell.first << "," << cell.second << " is off the view";
        }
    };
    const std::vector<std::pair<int, int>> inside = seeThroughCells();
    EXPECT_FALSE(inside.empty()) << "the hero starts inside the ring";
    EXPECT_LT(inside.size(), mRoom->GetLowWallMap().size());
    onView(inside);
    // Turned the other way, the camera looks over the far side of the ring.
    PlaceHero(HeroCell().mPosX, HeroCell().mPosZ, DirectionId::GetAroundDir(HeroCell().mDirection));
    // The hero kept his cell and only turned, so a different set of walls has to come from the
    // camera's new place.
    const std::vector<std::pair<int, int>> turned = seeThroughCells();
    EXPECT_FALSE(turned.empty());
    EXPECT_NE(turned, inside) << "the walls left behind are solid again";
    onView(turned);
}

TEST_F(RoomManagerBuildTest, ErasingWallsOpensTheirCells) {
    Enter(DungeonId::ID::PLAIN, 11);
    // The keys are copied first because EraseAllWalls empties the map, and the opened cells could
    // not be found afterwards.
    std::vector<int> keys;
    for (const auto& [key, block] : mRoom->GetWallMap()) {
        keys.push_back(key);
    }
    ASSERT_FALSE(keys.empty());
    mRoom->EraseAllWalls();
    EXPECT_TRUE(mRoom->GetWallMap().empty());
    for (int key : keys) {
        // Table and shown block must change together: one lets the hero through, the other is what
        // the player sees.
        EXPECT_EQ(mRoom->GetRoomData().GetBlock(key / 1000, key % 1000), B::BLOCK);
        ASSERT_NE(BlockAt(key / 1000, key % 1000), nullptr);
        EXPECT_EQ(BlockAt(key / 1000, key % 1000)->GetBlockId(), B::BLOCK);
    }
    // Runs the window update on an empty wall map, which must neither fail nor put a wall back
    // into the table.
    mRoom->UpdateWallsVisible();
    EXPECT_EQ(CountCells(B::WALLFULL), 0);
}

TEST_F(RoomManagerBuildTest, EdgeRingTakesTheFloorLookAndTheBackgroundColour) {
    Enter(DungeonId::ID::FOREST, 3);
    const CameraStand& stand = *mRoom->CAMERA_STAND;
    // These blocks are not in the room's own list, so the floor type has to be handed on to the
    // wall manager when a floor is built.
    for (const FloorBlock* wall : stand.WALL_MANAGER->GetBlockList()) {
        EXPECT_EQ(wall->GetFloorTypeId(), FloorTypeId::ID::FOREST);
        EXPECT_EQ(wall->GetBlockId(), B::WALLEDGE);
    }
    EXPECT_EQ(stand.CAMERA->mBackgroundColor,
              FloorTypeId::GetBackgroundColor(FloorTypeId::ID::FOREST));
}
