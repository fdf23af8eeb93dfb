/*
 * Checks the random picks of equipment, items, monsters and behaviours in both their forms. Seeded
 * picks must depend on the seed alone, while the free-running ones draw from the shared
 * engine::Random stream. The tests cover the range of results, repeatability, the independence of
 * the two forms and the exact bands of the item table.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "game/frame/RandomManager.h"
#include "game/ids/ArmorId.h"
#include "game/ids/ItemId.h"
#include "game/ids/MonsterAiId.h"
#include "game/ids/MonsterId.h"
#include "game/ids/RingId.h"
#include "game/ids/WeaponId.h"
#include "game/rules/ArmorGachaMaster.h"
#include "game/rules/EncountMaster.h"
#include "game/rules/WeaponGachaMaster.h"

namespace {
// Turns an id into its number, so that ids of different enums can be collected in int sets and
// compared with plain bounds.
template <typename E>
int N(E e) {
    return static_cast<int>(e);
}

// Finds the smallest seed whose draw equals the wanted number. The loop has no other exit, so
// wanted must be a value the range can produce; the band table below uses 0 to 99.
int SeedForDraw(int wanted) {
    for (int seed = 0;; ++seed) {
        if (RandomManager::Instance().GetIntRandBySeed(0, 100, seed) == wanted) {
            return seed;
        }
    }
}
}  // namespace

TEST(RandomPicks, EveryPieceCanBeDrawnAndZeroNever) {
    std::set<int> weapons, armors, rings;
    for (int seed = 0; seed < 20000; ++seed) {
        weapons.insert(N(WeaponId::GetRandomWeaponBySeed(seed)));
        armors.insert(N(ArmorId::GetRandomArmorBySeed(seed)));
    }
    for (int i = 0; i < 3000; ++i) {
        rings.insert(N(RingId::GetRandomRing()));
    }
    // The set is sorted and free of duplicates, so 160 values running from 1 to 160 can only be
    // the full range, without 0. About 125 draws per weapon make a gap unlikely.
    EXPECT_EQ(weapons.size(), 160u);
    EXPECT_EQ(*weapons.begin(), 1);
    EXPECT_EQ(*weapons.rbegin(), 160);
    EXPECT_EQ(armors.size(), 87u);
    EXPECT_EQ(*armors.rbegin(), 87);
    EXPECT_EQ(rings.size(), 19u);
    EXPECT_EQ(*rings.begin(), 1);
    EXPECT_EQ(*rings.rbegin(), 19);
    for (int i = 0; i < 500; ++i) {
        const int w = N(WeaponId::GetRandomWeapon());
        EXPECT_TRUE(w >= 1 && w <= 160);
        const int a = N(ArmorId::GetRandomArmor());
        EXPECT_TRUE(a >= 1 && a <= 87);
        const int m = N(MonsterId::GetRandomMonster());
        // ROADRUNNER marks the end of the ordinary monsters, so the free pick must stay below it.
        EXPECT_TRUE(m >= 1 && m < N(MonsterId::ID::ROADRUNNER));
        const int ai = N(MonsterAiId::GetRandomAiId());
        EXPECT_TRUE(ai >= N(MonsterAiId::ID::PAWN) && ai <= N(MonsterAiId::ID::RANDOM));
    }
}

TEST(RandomPicks, SameSeedSameResult) {
    for (int seed : {0, 1, 77, -5, 2147483647}) {
        EXPECT_EQ(WeaponId::GetRandomWeaponBySeed(seed), WeaponId::GetRandomWeaponBySeed(seed));
        EXPECT_EQ(ArmorId::GetRandomArmorBySeed(seed), ArmorId::GetRandomArmorBySeed(seed));
        EXPECT_EQ(ItemId::GetRandomItemBySeed(seed), ItemId::GetRandomItemBySeed(seed));
        EXPECT_EQ(EncountMaster::GetMonsterBySpecial(seed),
                  EncountMaster::GetMonsterBySpecial(seed));
        EXPECT_EQ(EncountMaster::GetMonsterByDungeon(DungeonId::ID::CAVE, 7, seed),
                  EncountMaster::GetMonsterByDungeon(DungeonId::ID::CAVE, 7, seed));
        EXPECT_EQ(EncountMaster::GetMonsterByFloorType(FloorTypeId::ID::TEMPLE, seed),
                  EncountMaster::GetMonsterByFloorType(FloorTypeId::ID::TEMPLE, seed));
        EXPECT_EQ(WeaponGachaMaster::GetGachaWeapon(WeaponGachaId::ID::DARK, seed),
                  WeaponGachaMaster::GetGachaWeapon(WeaponGachaId::ID::DARK, seed));
        EXPECT_EQ(ArmorGachaMaster::GetGachaArmor(ArmorGachaId::ID::FIRE, seed),
                  ArmorGachaMaster::GetGachaArmor(ArmorGachaId::ID::FIRE, seed));
    }
}

TEST(RandomPicks, SeededPicksDoNotDisturbTheFreeRunningOnes) {
    engine::Random::InitState(31);
    const WeaponId::ID weapon = WeaponId::GetRandomWeapon();
    const RingId::ID ring = RingId::GetRandomRing();
    // Resetting the state replays the stream from the first pass, so the free picks must come in
    // the same order as before. If a seeded pick in between drew from the stream or reseeded it,
    // the next free pick would differ.
    engine::Random::InitState(31);
    const WeaponId::ID seeded = WeaponId::GetRandomWeaponBySeed(1234);
    EXPECT_EQ(WeaponId::GetRandomWeapon(), weapon);
    ItemId::GetRandomItemBySeed(99);
    EXPECT_EQ(RingId::GetRandomRing(), ring);
    EXPECT_EQ(WeaponId::GetRandomWeaponBySeed(1234), seeded);
}

// This holds only while the item pick makes the same 0 to 100 draw as SeedForDraw. The pairs probe
// the band edges: 84 is still POTION and 85 is LADDER, while ELIXIR owns the single number 95.
TEST(ItemIdPicks, DistributionBands) {
    using I = ItemId::ID;
    const std::pair<int, I> cases[] = {
        {0, I::HERB},          {19, I::HERB},         {20, I::LUNCH_BOX}, {39, I::LUNCH_BOX},
        {40, I::ENERGY_DRINK}, {59, I::ENERGY_DRINK}, {60, I::HP_POTION}, {70, I::ST_POTION},
        {80, I::POTION},       {84, I::POTION},       {85, I::LADDER},    {90, I::CLEANER},
        {94, I::CLEANER},      {95, I::ELIXIR},       {96, I::ANTIDOTE},  {99, I::ANTIDOTE}};
    for (const auto& [draw, item] : cases) {
        EXPECT_EQ(ItemId::GetRandomItemBySeed(SeedForDraw(draw)), item) << draw;
    }
    std::set<I> seen;
    for (int i = 0; i < 3000; ++i) {
        seen.insert(ItemId::GetRandomItem());
    }
    // ELIXIR has one chance in a hundred, so 3000 picks bring about 30 of them, enough to expect
    // all ten items.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.count(I::ZERO), 0u);
}
