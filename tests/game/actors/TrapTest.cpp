/*
 * Checks the pooled objects lying on a dungeon floor: how they read their level and option, how
 * they vanish when taken, where they may be put and how a seed scatters them. The fixture gives
 * each test a room of plain block and a TrapManager, through which traps are placed, found by cell
 * and advanced in time. Scatter copies the result of InitTraps into plain values, and the later
 * tests use it to compare seeds, altered rooms and a thousand successive floors.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "../GameFixture.h"
#include "engine/SceneObject.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/data/DungeonParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/grid/RoomData.h"
#include "game/save/Global.h"

namespace {

using T = TrapId::ID;

constexpr float EPS = 1e-4f;

// A trap's state copied by value, because Trap objects are reused from floor to floor. The
// defaulted comparison covers every field, so comparing two vectors of these also compares the
// order of the traps.
struct Lying {
    int mX;
    int mZ;
    T mKind;
    int mLevel;
    int mOption;
    bool operator==(const Lying&) const = default;
};

class TrapTest : public GameFixture {
protected:
    static constexpr int SEED = 4404;
    static constexpr int LEVEL = 9;

    void SetUp() override {
        GameFixture::SetUp();
        Global::DestroyInstance();
        FillFloor(BlockId::ID::BLOCK);
        mManager = TrapManager::CreateTrapManager(nullptr);
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }
    void FillFloor(BlockId::ID block) {
        for (int x = 0; x < RoomData::SIDE; ++x) {
            for (int z = 0; z < RoomData::SIDE; ++z) {
                mRoom.SetBlock(x, z, block);
            }
        }
    }
    const DungeonParamData& Dungeon() const {
        return DungeonParamMaster::GetParam(DungeonId::ID::FOREST);
    }
    // Lays out a whole floor afresh and returns the enabled traps in list order. Another call
    // replaces the former floor, which is why the same seed can be scattered twice and compared.
    std::vector<Lying> Scatter(int seed, int num = 10) {
        mManager->InitTraps(mRoom, Dungeon(), LEVEL, num, seed);
        std::vector<Lying> lying;
        for (const Trap* trap : mManager->GetEnableTrapList()) {
            const GridPositionData& pos = trap->GetGridPosition();
            lying.push_back({pos.mPosX, pos.mPosZ, trap->GetTrapId(), trap->GetTrapLevel(),
                             trap->GetTrapOption()});
        }
        return lying;
    }
    // The result can be null: PutTrap also returns true when the pool is full and nothing was
    // placed, so the expectation here fails only for a refused cell.
    Trap* Put(T kind, int level, int option, int x, int z) {
        EXPECT_TRUE(mManager->PutTrap(kind, level, option, x, z, DirectionId::ID::RIGHT));
        return mManager->GetTrapByGridPos(x, z);
    }

    RoomData mRoom;
    TrapManager* mManager = nullptr;
};

}  // namespace

TEST_F(TrapTest, EquipmentLevelsAreCappedButFoodKeepsItsLevel) {
    struct Case {
        T mKind;
        int mLevel;
        int mStored;
    };
    const Case cases[] = {{T::WEAPON, 100000, 99999},
                          {T::ARMOR, 100000, 99999},
                          {T::WEAPON, 99999, 99999},
                          {T::MEAT, 100000, 100000},
                          {T::COINS, 123456, 123456}};
    for (const Case& c : cases) {
        Trap* trap = Put(c.mKind, c.mLevel, 1, 3, 3);
        EXPECT_EQ(trap->GetTrapLevel(), c.mStored) << static_cast<int>(c.mKind);
        // Frees cell (3, 3) for the next case; the trap left enabled there would make PutTrap
        // refuse the cell.
        trap->SetTrapEnableFlg(false);
    }
}

TEST_F(TrapTest, TheOptionReadsAsAnIdentifierWithFallbacks) {
    Trap* trap = Put(T::RING, 1, 0, 2, 2);
    struct Case {
        int mOption;
        WeaponId::ID mWeapon;
        ArmorId::ID mArmor;
        RingId::ID mRing;
        ItemId::ID mItem;
    };
    // The rows sit on both sides of each limit: items end at 10, rings at 19, armours at 87 and
    // weapons at 160. An option of 0, below zero or past the limit gives that getter's fallback,
    // so 20 is still a weapon and an armour but reads as LIFERING and HERB.
    const Case cases[] = {
        {0, WeaponId::ID::LONGSWORD, ArmorId::ID::HEROARMOR, RingId::ID::LIFERING,
         ItemId::ID::HERB},
        {-3, WeaponId::ID::LONGSWORD, ArmorId::ID::HEROARMOR, RingId::ID::LIFERING,
         ItemId::ID::HERB},
        {10, static_cast<WeaponId::ID>(10), static_cast<ArmorId::ID>(10),
         static_cast<RingId::ID>(10), static_cast<ItemId::ID>(10)},
        {11, static_cast<WeaponId::ID>(11), static_cast<ArmorId::ID>(11),
         static_cast<RingId::ID>(11), ItemId::ID::HERB},
        {19, static_cast<WeaponId::ID>(19), static_cast<ArmorId::ID>(19),
         static_cast<RingId::ID>(19), ItemId::ID::HERB},
        {20, static_cast<WeaponId::ID>(20), static_cast<ArmorId::ID>(20), RingId::ID::LIFERING,
         ItemId::ID::HERB},
        {87, static_cast<WeaponId::ID>(87), static_cast<ArmorId::ID>(87), RingId::ID::LIFERING,
         ItemId::ID::HERB},
        {88, static_cast<WeaponId::ID>(88), ArmorId::ID::HEROARMOR, RingId::ID::LIFERING,
         ItemId::ID::HERB},
        {160, static_cast<WeaponId::ID>(160), ArmorId::ID::HEROARMOR, RingId::ID::LIFERING,
         ItemId::ID::HERB},
        {161, WeaponId::ID::LONGSWORD, ArmorId::ID::HEROARMOR, RingId::ID::LIFERING,
         ItemId::ID::HERB},
    };
    for (const Case& c : cases) {
        trap->ChangeTrap(T::RING, 1, c.mOption);
        EXPECT_EQ(trap->GetTrapWeaponId(), c.mWeapon) << c.mOption;
        EXPECT_EQ(trap->GetTrapArmorId(), c.mArmor) << c.mOption;
        EXPECT_EQ(trap->GetTrapRingId(), c.mRing) << c.mOption;
        EXPECT_EQ(trap->GetTrapItemId(), c.mItem) << c.mOption;
    }
}

TEST_F(TrapTest, ACakeVanishesAtOnceWhileACoinFlipsForHalfASecond) {
    Trap* cake = Put(T::CAKE, 3, 1, 1, 1);
    cake->DoGetTrapAction();
    EXPECT_TRUE(cake->IsTaked());
    EXPECT_FALSE(cake->IsEnableTrap());
    EXPECT_FALSE(cake->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(mManager->GetTrapByGridPos(1, 1), nullptr);

    Trap* coin = Put(T::COIN, 1, 1, 2, 2);
    coin->DoGetTrapAction();
    EXPECT_TRUE(coin->IsTaked());
    mManager->UpdateTraps(0.25f, mRoom);
    EXPECT_NEAR(coin->GetBodyGroup()->GetLocalPosition().y, 5.0f, EPS);
    EXPECT_NEAR(coin->GetBodyPic()->GetLocalEulerAngles().x, 180.0f, EPS);
    // The time is now exactly 0.5 s, as 0.25 has an exact binary form, and the coin is still
    // enabled. Only an update after the full time switches it off, hence the extra 0.01 s.
    mManager->UpdateTraps(0.25f, mRoom);
    EXPECT_TRUE(coin->IsEnableTrap());
    EXPECT_TRUE(coin->GetSceneObject()->IsActiveSelf());
    mManager->UpdateTraps(0.01f, mRoom);
    EXPECT_FALSE(coin->IsEnableTrap());
    EXPECT_FALSE(coin->GetSceneObject()->IsActiveSelf());

    Trap* meat = Put(T::MEAT, 2, 1, 3, 3);
    meat->DoGetTrapAction();
    mManager->UpdateTraps(0.2f, mRoom);  // a third through: swelling at its widest
    EXPECT_NEAR(meat->GetBodyGroup()->GetLocalScale().x, 1.5f, EPS);
    EXPECT_NEAR(meat->GetBodyGroup()->GetLocalScale().y, 0.5f, EPS);
    mManager->UpdateTraps(0.4f, mRoom);
    EXPECT_TRUE(meat->IsEnableTrap());
    mManager->UpdateTraps(0.01f, mRoom);
    EXPECT_FALSE(meat->IsEnableTrap());
}

TEST_F(TrapTest, ADropReplacesASingleCoinButNothingElse) {
    Trap* cake = Put(T::CAKE, 3, 1, 4, 4);
    EXPECT_FALSE(mManager->PutTrap(T::WEAPON, 5, 12, 4, 4, DirectionId::ID::ZERO));
    EXPECT_EQ(mManager->GetTrapByGridPos(4, 4), cake);
    EXPECT_EQ(cake->GetTrapId(), T::CAKE);

    Trap* coin = Put(T::COIN, 1, 1, 5, 4);
    EXPECT_TRUE(mManager->PutTrap(T::ARMOR, 5, 12, 5, 4, DirectionId::ID::ZERO));
    // The pointer is the same as before: the coin's object is turned into the armour in place, so
    // a replacement takes no second object from the pool.
    EXPECT_EQ(mManager->GetTrapByGridPos(5, 4), coin);
    EXPECT_EQ(coin->GetTrapId(), T::ARMOR);
    EXPECT_EQ(coin->GetTrapArmorId(), static_cast<ArmorId::ID>(12));
    EXPECT_NE(coin->GetDirection(), DirectionId::ID::ZERO);
    EXPECT_EQ(coin->GetBodyPic()->GetName(), "Voxels/Traps/" + TrapId::GetFileName(T::ARMOR));
}

TEST_F(TrapTest, AFullPoolPlacesNothingMore) {
    // Fills cells along z = 0 only, which leaves (5, 9) vacant; the next drop then fails for want
    // of an object, not of a cell.
    for (int i = 0; i < TrapManager::MAX_TRAP_NUM; ++i) {
        Put(T::CAKE, 1, 1, i, 0);
    }
    EXPECT_TRUE(mManager->PutTrap(T::CAKE, 1, 1, 5, 9, DirectionId::ID::UP));
    EXPECT_EQ(mManager->GetTrapByGridPos(5, 9), nullptr);
    EXPECT_EQ(mManager->GetAllTrapList().size(), 12u);

    // A cake is used because it is disabled within the call; a coin would hold its object until
    // later updates.
    mManager->GetTrapByGridPos(3, 0)->DoGetTrapAction();  // a taken cake frees its object
    EXPECT_TRUE(mManager->PutTrap(T::CAKE, 1, 1, 5, 9, DirectionId::ID::UP));
    EXPECT_NE(mManager->GetTrapByGridPos(5, 9), nullptr);
    EXPECT_EQ(mManager->GetAllTrapList().size(), 12u);
}

TEST_F(TrapTest, AFloorsTreasureFollowsFromItsSeedOnCellsThatCanHoldIt) {
    for (int x = 0; x < 18; ++x) {
        for (int z = 0; z < 18; ++z) {
            static constexpr BlockId::ID KINDS[] = {
                BlockId::ID::BLOCK,      BlockId::ID::ZERO,       BlockId::ID::WALLFULL,
                BlockId::ID::POISON,     BlockId::ID::STAIRS,     BlockId::ID::WALLHALF,
                BlockId::ID::WILDERNESS, BlockId::ID::WALLTHROUGH};
            // 5 and 3 are both odd, so eight neighbouring cells along either axis show all eight
            // kinds; (0, 0) gives index 0, (1, 0) index 5 and (1, 1) index 0 again.
            mRoom.SetBlock(x, z, KINDS[(x * 5 + z * 3) % 8]);
        }
    }
    std::set<BlockId::ID> grounds;
    for (int seed = 300; seed < 340; ++seed) {
        const std::vector<Lying> lying = Scatter(seed);
        // The second pass runs on a manager that still holds the first floor, so equality also
        // shows that nothing carries over from it.
        EXPECT_EQ(Scatter(seed), lying);
        std::set<std::pair<int, int>> cells;
        for (const Lying& l : lying) {
            const BlockId::ID block = mRoom.GetBlock(l.mX, l.mZ);
            grounds.insert(block);
            EXPECT_TRUE(block == BlockId::ID::BLOCK || block == BlockId::ID::POISON ||
                        block == BlockId::ID::WILDERNESS);
            EXPECT_TRUE(cells.insert({l.mX, l.mZ}).second);
        }
    }
    EXPECT_EQ(grounds.size(), 3u);  // poison and wild ground hold treasure too
    EXPECT_NE(Scatter(SEED), Scatter(SEED + 1));
}

TEST_F(TrapTest, WalledCandidatesLeaveAnObjectOutAndTheOthersInPlace) {
    const std::vector<Lying> open = Scatter(SEED);
    ASSERT_EQ(open.size(), 10u);
    for (int k = 0; k < 3; ++k) {
        mRoom.SetBlock(RandomManager::Instance().GetIntRandBySeed(0, 18, SEED + k),
                       RandomManager::Instance().GetIntRandBySeed(0, 18, SEED + 1000 * 0 + k),
                       BlockId::ID::WALLFULL);
    }
    const std::vector<Lying> walled = Scatter(SEED);
    EXPECT_LT(walled.size(), open.size());
    for (size_t i = 1; i < open.size(); ++i) {
        if (mRoom.GetBlock(open[i].mX, open[i].mZ) == BlockId::ID::BLOCK) {
            // Searched by value, not by index, because an object left out shifts those after it. A
            // trap whose ground is still BLOCK must keep its cell, kind, level and option, so the
            // loss of one may not disturb the others.
            EXPECT_NE(std::find(walled.begin(), walled.end(), open[i]), walled.end());
        }
    }
    FillFloor(BlockId::ID::WALLFULL);
    EXPECT_TRUE(Scatter(SEED).empty());
}

TEST_F(TrapTest, ScatteredTreasureIsMostlyCoinsWithFoodAndRareEquipment) {
    std::map<T, int> counts;
    int total = 0;
    for (int seed = 0; seed < 300; ++seed) {
        // 300 seeds of ten traps each give the 3000 asserted below, which needs every trap to find
        // a cell on the plain floor.
        for (const Lying& l : Scatter(seed * 37)) {
            ++counts[l.mKind];
            ++total;
            switch (l.mKind) {
                case T::COIN:
                    EXPECT_EQ(l.mLevel, 1);
                    EXPECT_EQ(l.mOption, 1);
                    break;
                case T::MEAT:
                case T::CAKE:
                    EXPECT_EQ(l.mLevel, LEVEL);
                    EXPECT_EQ(l.mOption, 1);
                    break;
                case T::WEAPON:
                    EXPECT_EQ(l.mLevel, LEVEL);
                    EXPECT_TRUE(l.mOption >= 1 && l.mOption <= 160) << l.mOption;
                    break;
                case T::ARMOR:
                    EXPECT_EQ(l.mLevel, LEVEL);
                    EXPECT_TRUE(l.mOption >= 1 && l.mOption <= 87) << l.mOption;
                    break;
                case T::ITEM:
                    EXPECT_EQ(l.mLevel, 1);
                    EXPECT_TRUE(l.mOption >= 1 && l.mOption <= 10) << l.mOption;
                    break;
                // RING and COINS exist as kinds but would land here, since scattering is not
                // expected to produce them.
                default:
                    ADD_FAILURE() << "unexpected kind " << static_cast<int>(l.mKind);
            }
        }
    }
    ASSERT_EQ(total, 3000);
    // Of 3000 traps, coins must number 2341 to 2759 and food more than 210. The seeds are fixed,
    // so the counts repeat from run to run.
    EXPECT_GT(counts[T::COIN], total * 78 / 100);
    EXPECT_LT(counts[T::COIN], total * 92 / 100);
    EXPECT_GT(counts[T::MEAT] + counts[T::CAKE], total * 7 / 100);
    EXPECT_GT(counts[T::WEAPON] + counts[T::ARMOR] + counts[T::ITEM], 0);
}

TEST_F(TrapTest, ThePoolNeverGrowsPastItsRulesOverAThousandFloors) {
    Scatter(SEED);
    // A first floor of ten makes just ten objects, so the pool grows on demand and is not filled
    // to its limit of 12 at the start.
    EXPECT_EQ(mManager->GetAllTrapList().size(), 10u);
    for (int floor = 0; floor < 1000; ++floor) {
        Scatter(SEED + floor, floor % 7 == 0 ? 0 : 10);
        ASSERT_LE(mManager->GetAllTrapList().size(), 12u);
        // A few drops on top of the floor's treasure.
        for (int d = 0; d < 4; ++d) {
            // Ten treasures plus four coins could come to 14, past the limit of 12. The result is
            // ignored, as a treasure already on the cell may refuse the coin.
            mManager->PutTrap(T::COIN, 1, 1, d, 17, DirectionId::ID::ZERO);
        }
        ASSERT_LE(mManager->GetAllTrapList().size(), 12u);
        ASSERT_LE(mManager->GetEnableTrapList().size(), 12u);
    }
}
