/*
 * Checks which monsters the encounter tables yield for a dungeon floor, a floor theme, a boss room
 * and the rare special spawn. The picks are random but seeded, so the tests sweep many seeds,
 * collect the results in a set and compare that set with the expected one. A missing monster fails
 * as surely as an unwanted one. The lists in PARAM_MAP are read directly to judge the theme draws
 * and to pin their order.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/frame/RandomManager.h"
#include "game/rules/EncountMaster.h"

namespace {
using M = MonsterId::ID;
using D = DungeonId::ID;
using F = FloorTypeId::ID;
constexpr int SEEDS = 400;

// Multiplying by 7919 keeps neighbouring seeds far apart, and the largest, 399 * 7919 + 1 =
// 3159682, still fits an int. The seeds are fixed, so the returned set is the same on each run.
std::set<M> Draws(D dungeon, int floor) {
    std::set<M> seen;
    for (int seed = 0; seed < SEEDS; ++seed) {
        seen.insert(EncountMaster::GetMonsterByDungeon(dungeon, floor, seed * 7919 + 1));
    }
    return seen;
}
}  // namespace

// The expected sets fit a window of zero-based entries floor - 2 to floor, with each index clamped
// to the list. Floor 2 of PLAIN reaches entries 0, 1 and 2. Floor 10 reaches 8 and 9, because 10
// is clamped to 9, and from floor 11 on only the last entry is left. Floors of zero or less
// collapse onto the first entry.
TEST(EncountMaster, FloorDrawsFromTheTwoEntriesBeforeIt) {
    struct Case {
        D mDungeon;
        int mFloor;
        std::set<M> mExpected;
    };
    const Case cases[] = {
        {D::PLAIN, 1, {M::BABYBEAST, M::DOG}},
        {D::PLAIN, 2, {M::BABYBEAST, M::DOG, M::RABBIT}},
        {D::PLAIN, 5, {M::BEAST, M::NECKBEAR, M::BITEDOG}},
        {D::PLAIN, 10, {M::NEEDLER, M::TONO}},
        {D::PLAIN, 11, {M::TONO}},
        {D::PLAIN, 500, {M::TONO}},
        {D::TUTORIAL, 0, {M::RAT}},
        {D::TUTORIAL, -3, {M::RAT}},
        {D::LUCIFER_PALACE, 50, {M::STICKSLIME, M::LEVIATHAN}},
        {D::FOREST, 20, {M::SERPENT, M::MANEATER}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Draws(c.mDungeon, c.mFloor), c.mExpected)
            << static_cast<int>(c.mDungeon) << " floor " << c.mFloor;
    }
}

TEST(EncountMaster, DungeonsWithoutAListGiveSlime) {
    // The cast to -2 shows that an id below the enum must be caught before it is used as an index.
    for (D dungeon : {D::ZERO, D::ENDLESS, D::RANDOM, D::NUM, static_cast<D>(-2)}) {
        EXPECT_EQ(Draws(dungeon, 3), std::set<M>{M::SLIME});
    }
}

TEST(EncountMaster, LastFloorNumbers) {
    const std::pair<D, int> cases[] = {
        {D::TUTORIAL, 4},  {D::PLAIN, 10},  {D::FOREST, 20},  {D::CAVE, 20},
        {D::WATERWAY, 20}, {D::TEMPLE, 20}, {D::VOLCANO, 20}, {D::LUCIFER_PALACE, 50},
        {D::ENDLESS, 1},   {D::ZERO, 1},    {D::NUM, 1}};
    for (const auto& [dungeon, floors] : cases) {
        EXPECT_EQ(EncountMaster::GetLastFloorNum(dungeon), floors) << static_cast<int>(dungeon);
    }
}

TEST(EncountMaster, EndlessFloorsUseTheWholeListOfTheirTheme) {
    std::set<M> palace;
    std::set<M> unknownTheme;
    // 3000 seeds over the 50 palace entries give about 60 draws each, so a size of 50 means that
    // each entry is distinct and reachable. A theme without its own list falls back to the PLAIN
    // one.
    for (int seed = 0; seed < 3000; ++seed) {
        palace.insert(EncountMaster::GetMonsterByFloorType(F::LUCIFER, seed));
        unknownTheme.insert(EncountMaster::GetMonsterByFloorType(F::ZERO, seed));
        const M water = EncountMaster::GetMonsterByFloorType(F::WATERWAY, seed);
        const auto list = EncountMaster::PARAM_MAP[static_cast<int>(D::WATERWAY)];
        EXPECT_NE(std::find(list.begin(), list.end(), water), list.end());
    }
    EXPECT_EQ(palace.size(), 50u);
    const auto plain = EncountMaster::PARAM_MAP[static_cast<int>(D::PLAIN)];
    EXPECT_EQ(unknownTheme, std::set<M>(plain.begin(), plain.end()));
}

TEST(EncountMaster, BossesByTheme) {
    const std::pair<F, M> cases[] = {
        {F::PLAIN, M::WEREWOLF},  {F::FOREST, M::CACTUSKING}, {F::CAVE, M::MOLER},
        {F::WATERWAY, M::CLIONE}, {F::TEMPLE, M::ANUBIS},     {F::VOLCANO, M::CERBERUS},
        {F::LUCIFER, M::LUCIFER}, {F::ZERO, M::CHAMELEON},    {F::NUM, M::CHAMELEON}};
    for (const auto& [theme, boss] : cases) {
        EXPECT_EQ(EncountMaster::GetRandomBoss(theme), boss);
    }
    EXPECT_EQ(MonsterId::GetBossRoom(EncountMaster::GetRandomBoss(F::ZERO)),
              FixRoomId::ID::COLOSSEUM);
}

TEST(EncountMaster, SpecialMonstersByBand) {
    int roadrunners = 0, puddings = 0, mimics = 0;
    const int seeds = 200000;
    for (int seed = 0; seed < seeds; ++seed) {
        // The expected monster is worked out from the same seeded number the pick is compared
        // against, so the band edges are checked exactly. The literals are floats because a double
        // edge could put a value next to it in another band.
        const float r = RandomManager::Instance().GetRandBySeed(seed);
        const M special = EncountMaster::GetMonsterBySpecial(seed);
        const M expected = r < 0.005f    ? M::ROADRUNNER
                           : r < 0.01f   ? M::PUDDINGSLIME
                           : r < 0.0125f ? M::MIMIC
                                         : M::ZERO;
        ASSERT_EQ(special, expected) << seed;
        roadrunners += special == M::ROADRUNNER;
        puddings += special == M::PUDDINGSLIME;
        mimics += special == M::MIMIC;
    }
    // The bands are 0.5, 0.5 and 0.25 percent wide, so 200000 seeds should give about 1000, 1000
    // and 500 hits, each within 200.
    EXPECT_NEAR(roadrunners, seeds * 0.005, seeds * 0.001);
    EXPECT_NEAR(puddings, seeds * 0.005, seeds * 0.001);
    EXPECT_NEAR(mimics, seeds * 0.0025, seeds * 0.001);
}

// Order matters in these lists because the floor number selects the position, so moving an entry
// changes the floors on which its monster appears.
TEST(EncountMaster, ListsAsWritten) {
    const auto tutorial = EncountMaster::PARAM_MAP[static_cast<int>(D::TUTORIAL)];
    EXPECT_EQ(std::vector<M>(tutorial.begin(), tutorial.end()),
              (std::vector<M>{M::RAT, M::GREENSLIME, M::GOBLIN, M::GOBLINMAGE}));
    const auto cave = EncountMaster::PARAM_MAP[static_cast<int>(D::CAVE)];
    EXPECT_EQ(cave.front(), M::BAT);
    EXPECT_EQ(cave[11], M::GOLEM);
    EXPECT_EQ(cave.back(), M::DEVILSOLDIER);
    const auto temple = EncountMaster::PARAM_MAP[static_cast<int>(D::TEMPLE)];
    EXPECT_EQ(temple[18], M::DHARMA);
    const auto palace = EncountMaster::PARAM_MAP[static_cast<int>(D::LUCIFER_PALACE)];
    EXPECT_EQ(palace[0], M::MANDRAGORA);
    EXPECT_EQ(palace[25], M::BOMBOY);
    EXPECT_EQ(palace[47], M::DEVILSOLDIER);
}
