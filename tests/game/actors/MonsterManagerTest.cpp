/*
 * Checks how a MonsterManager fills a floor from a seed, reuses its pool of monsters and gives
 * them their turns. The placement tests go through Fill, which re-initialises the fixture's one
 * manager and copies the enabled monsters into plain records, so results taken before and after
 * another fill can be compared. The turn tests instead put single monsters beside the hero, step
 * UpdateMonsters frame by frame and read the attacks gathered in mAttacks. Within a test the pool
 * carries over from one fill to the next, and several tests depend on exactly that.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "ActorFixture.h"
#include "game/actors/MonsterAi.h"

namespace {

using D = DirectionId::ID;

// A value snapshot of one monster. It holds no pointer into the pool, so it stays comparable after
// the manager has been filled again.
struct Placed {
    int mX;
    int mZ;
    MonsterId::ID mKind;
    bool operator==(const Placed&) const = default;
    bool operator<(const Placed& o) const {
        return std::tie(mX, mZ, mKind) < std::tie(o.mX, o.mZ, o.mKind);
    }
};

class MonsterManagerTest : public ActorFixture {
protected:
    static constexpr int SEED = 5801;
    static constexpr int LEVEL = 12;

    void SetUp() override {
        ActorFixture::SetUp();
        PlaceHero(0, 0, D::UP);
    }
    std::vector<Placed> Fill(int seed, DungeonId::ID dungeon = DungeonId::ID::FOREST,
                             int num = 10) {
        // Refills the shared manager rather than a new one, so a second call also tests that
        // nothing of the previous floor leaks into the next. The records keep the order of the
        // enabled list, and comparing two results therefore compares order too.
        mManager->InitMonsters(mRoom, dungeon, FloorTypeId::ID::FOREST, 3, LEVEL, num, seed);
        std::vector<Placed> placed;
        for (Monster* monster : mManager->GetEnableMonsterList()) {
            const GridPositionData& pos = monster->GetGridPosition();
            placed.push_back({pos.mPosX, pos.mPosZ, monster->GetData().mParam->mMonsterId});
        }
        return placed;
    }
    // The three cells monster number `a` tries.
    static std::vector<std::pair<int, int>> Candidates(int a, int seed) {
        std::vector<std::pair<int, int>> cells;
        // Repeats the seed formula of the placement. With seed 5801, monster 2 and k = 1, x is
        // drawn from seed 6011 and z from seed 7811. For monster 0 the terms in a vanish, so x and
        // z share one seed and its three cells have x equal to z. If the placement's formula
        // changes, this copy has to change with it.
        for (int k = 0; k < 3; ++k) {
            cells.push_back(
                {RandomManager::Instance().GetIntRandBySeed(0, 18, seed + 100 * a + 10 * k),
                 RandomManager::Instance().GetIntRandBySeed(0, 18, seed + 1000 * a + 10 * k)});
        }
        return cells;
    }
};

}  // namespace

TEST_F(MonsterManagerTest, AFloorsMonstersFollowFromItsSeedAndLayout) {
    const std::vector<Placed> first = Fill(SEED);
    // An empty floor would make the equality checks below pass without proving anything.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Fill(SEED + 1000), Fill(SEED + 1000));
    // Returning to the first seed after filling with another one shows that the result depends on
    // the inputs and not on what the pool held before.
    EXPECT_EQ(Fill(SEED), first);
    EXPECT_NE(Fill(SEED + 1), first);

    // A second pool on the same floor and seed agrees.
    MonsterManager* other = MonsterManager::CreateMonsterManager(nullptr, this);
    // This manager is filled for the first time, while mManager has been refilled several times by
    // now; a history effect in either pool would show as a difference.
    other->InitMonsters(mRoom, DungeonId::ID::FOREST, FloorTypeId::ID::FOREST, 3, LEVEL, 10, SEED);
    ASSERT_EQ(other->GetEnableMonsterList().size(), first.size());
    // Compared index by index, because the order of the monsters has to agree as well as their
    // cells and kinds.
    for (size_t i = 0; i < first.size(); ++i) {
        const Monster* monster = other->GetEnableMonsterList()[i];
        EXPECT_EQ((Placed{monster->GetGridPosition().mPosX, monster->GetGridPosition().mPosZ,
                          monster->GetData().mParam->mMonsterId}),
                  first[i]);
    }
}

TEST_F(MonsterManagerTest, AFloorsMonstersStartWithTheirOwnFacingsAndDelays) {
    // Each monster is placed by seeded draws and then draws its facing and
    // first delay unseeded; those must not restart from one value each time.
    for (int seed : {SEED, SEED + 7, 90210}) {
        Fill(seed);
        // Sets drop duplicates, so their sizes count the distinct values among the monsters
        // placed.
        std::set<D> facings;
        std::set<float> delays;
        for (const Monster* monster : mManager->GetEnableMonsterList()) {
            facings.insert(monster->GetDirection());
            delays.insert(monster->GetTurnWaitCount());
        }
        const size_t placed = mManager->GetEnableMonsterList().size();
        // Up to two of the ten monsters may fail to find a cell. Stopping here on fewer keeps the
        // demand for three different facings reasonable.
        ASSERT_GE(placed, 8u) << seed;
        EXPECT_GE(facings.size(), 3u) << seed;
        // As many distinct delays as monsters means that no two of them share a first delay. The
        // facings can't be held to this, since there are fewer directions than monsters.
        EXPECT_EQ(delays.size(), placed) << seed;
    }
}

TEST_F(MonsterManagerTest, MonstersStandOnFreeStandableCellsOneEachAtTheFloorsLevel) {
    // Stairs, holes, walls and rough ground scattered over the floor.
    for (int x = 0; x < 18; ++x) {
        for (int z = 0; z < 18; ++z) {
            static constexpr BlockId::ID KINDS[] = {BlockId::ID::BLOCK,     BlockId::ID::ZERO,
                                                    BlockId::ID::WALLFULL,  BlockId::ID::POISON,
                                                    BlockId::ID::STAIRS,    BlockId::ID::WALLHALF,
                                                    BlockId::ID::WILDERNESS};
            mRoom.SetBlock(x, z, KINDS[(x * 7 + z * 3) % 7]);
        }
    }
    // Thirty seeds are tried on the same mixed floor, so that refused cells come up in many
    // combinations.
    for (int seed = 100; seed < 130; ++seed) {
        std::set<std::pair<int, int>> cells;
        for (const Placed& p : Fill(seed)) {
            EXPECT_TRUE(mRoom.IsAbleRideOnBlock(p.mX, p.mZ));
            EXPECT_FALSE(mRoom.IsStairsBlock(p.mX, p.mZ));
            EXPECT_NE(p.mKind, MonsterId::ID::ZERO);
            // insert reports false in second when the cell is already in the set, which is how a
            // doubly occupied cell is caught.
            EXPECT_TRUE(cells.insert({p.mX, p.mZ}).second) << "two monsters on one cell";
        }
        for (const Monster* monster : mManager->GetEnableMonsterList()) {
            EXPECT_TRUE(monster->IsEnableMonster());
            EXPECT_FALSE(monster->IsBoss());
            EXPECT_EQ(monster->GetData().mLevel, LEVEL);
        }
    }
}

TEST_F(MonsterManagerTest, AMonsterWithNoFreeCandidateIsLeftOutAndTheOthersKeepTheirSeeds) {
    const std::vector<Placed> open = Fill(SEED);
    // With all ten placed, the index in the list equals the monster's number. The loop below
    // relies on this when it treats open[a] as monster a.
    ASSERT_EQ(open.size(), 10u);
    // Walls up the three cells monster 0 can try, which leaves it nowhere to stand.
    for (const auto& [x, z] : Candidates(0, SEED)) {
        mRoom.SetBlock(x, z, BlockId::ID::WALLFULL);
    }
    const std::vector<Placed> walled = Fill(SEED);
    std::vector<Placed> expected;
    // Starts at 1 because monster 0 is the one refused. A later monster whose old cell was walled
    // too is skipped, since it may have moved to another of its candidates.
    for (size_t a = 1; a < open.size(); ++a) {
        if (mRoom.IsAbleRideOnBlock(open[a].mX, open[a].mZ)) {
            expected.push_back(open[a]);
        }
    }
    EXPECT_LT(walled.size(), open.size());
    // Numbers after the refused one land where they did before (unless walled themselves).
    for (const Placed& p : expected) {
        // Only membership is checked, not the index: with monster 0 gone, the later monsters move
        // up in the list.
        EXPECT_NE(std::find(walled.begin(), walled.end(), p), walled.end());
    }

    FillFloor(BlockId::ID::WALLFULL);
    EXPECT_TRUE(Fill(SEED).empty());
}

TEST_F(MonsterManagerTest, ThePoolGrowsOnlyToTheLargestFloorOverAThousandFloors) {
    size_t largest = 0;
    for (int floor = 0; floor < 1000; ++floor) {
        // Floors 9, 19, 29 and so on hold a single boss, so the pool has to shrink its enabled
        // part to one and grow it again on the next floor.
        if (floor % 10 == 9) {
            mManager->InitBossMonster(mRoom, MonsterId::ID::ZERO, floor, 9, 9, D::LEFT);
            EXPECT_EQ(mManager->GetEnableMonsterList().size(), 1u);
        } else {
            // Floor 0 asks for no monsters, which covers a count of zero before the ordinary
            // floors ask for ten.
            const int num = floor == 0 ? 0 : 10;
            largest = std::max(
                largest,
                Fill(SEED + floor, floor % 2 ? DungeonId::ID::ENDLESS : DungeonId::ID::CAVE, num)
                    .size());
        }
        ASSERT_LE(mManager->GetAllMonsterList().size(), 10u);
        ASSERT_LE(mManager->GetEnableMonsterList().size(), 10u);
    }
    // Ending at exactly the largest floor shows that monsters are reused between floors and that
    // the pool is not cut down after a small one.
    EXPECT_EQ(mManager->GetAllMonsterList().size(), largest);
}

TEST_F(MonsterManagerTest, ABossStandsAloneWithTripleHp) {
    // Fills the pool first, so that there are leftover monsters the boss floor has to disable.
    Fill(SEED);
    const MonsterId::ID boss = KindWith(MonsterAiId::ID::BOSS_CERBERUS);
    mManager->InitBossMonster(mRoom, boss, 30, 12, 4, D::DOWN);
    ASSERT_EQ(mManager->GetEnableMonsterList().size(), 1u);
    Monster* monster = mManager->GetEnableMonsterList().front();
    EXPECT_EQ(monster, mManager->GetAllMonsterList().front());
    EXPECT_TRUE(monster->IsBoss());
    EXPECT_EQ(monster->GetDirection(), D::DOWN);
    EXPECT_EQ(mManager->GetMonsterByGridPos(12, 4), monster);
    // The same kind and level without the boss flag gives the base HP, which avoids writing a
    // master value into the test.
    MonsterStatusData plain;
    plain.InitMonsterStatusData(boss, 30, false);
    EXPECT_EQ(monster->GetData().mHpMax, 3 * plain.mHpMax);
    int enabled = 0;
    // Walks the whole pool, not just the enabled list, to catch a leftover monster that dropped
    // out of the list but kept its enable flag.
    for (const Monster* m : mManager->GetAllMonsterList()) {
        enabled += m->IsEnableMonster() ? 1 : 0;
    }
    EXPECT_EQ(enabled, 1);
}

TEST_F(MonsterManagerTest, PausedMonstersKeepAnimatingAndActAsSoonAsThePauseEnds) {
    PlaceHero(4, 5, D::RIGHT);
    Monster* pawn = PutKind(KindWith(MonsterAiId::ID::PAWN), 5, 5, D::LEFT);
    // 150 frames of 1/60 s make 2.5 s, longer than the first delay, which stays under 2 s. The
    // pawn's timer has therefore run out while the pause flag still holds back its attack.
    for (int i = 0; i < 150; ++i) {
        mManager->UpdateMonsters(1.0f / 60.0f, mRoom, true);
    }
    EXPECT_TRUE(mAttacks.empty());
    EXPECT_TRUE(pawn->IsTurn());
    mManager->UpdateMonsters(1.0f / 60.0f, mRoom, false);
    ASSERT_EQ(mAttacks.size(), 1u);
    EXPECT_EQ(mAttacks[0].mAttacker, pawn);
    // The timer holds the full interval after the attack, so this frame's time was not taken off
    // the new wait.
    EXPECT_FLOAT_EQ(pawn->GetTurnWaitCount(), pawn->GetData().mParam->mTurnInterval * 0.02f);
}

TEST_F(MonsterManagerTest, DyingAndDisabledMonstersTakeNoTurns) {
    PlaceHero(4, 5, D::RIGHT);
    Monster* pawn = PutKind(KindWith(MonsterAiId::ID::PAWN), 5, 5, D::LEFT);
    Monster* hidden = PutKind(KindWith(MonsterAiId::ID::PAWN), 4, 4, D::UP);
    hidden->SetMonsterEnableFlg(false);
    EXPECT_EQ(mManager->GetMonsterByGridPos(4, 4), nullptr);
    // Paused frames run the delays down first. Without them, the missing attacks below could
    // simply be due to a timer that had not finished.
    for (int i = 0; i < 150; ++i) {
        mManager->UpdateMonsters(1.0f / 60.0f, mRoom, true);
    }
    pawn->AddDamage(pawn->GetData().mHpNow);
    // 60 frames are 1 s, longer than the 0.7 s a killed monster's body lingers, so the pawn is
    // disabled by the end as well as silent.
    for (int i = 0; i < 60; ++i) {
        mManager->UpdateMonsters(1.0f / 60.0f, mRoom, false);
    }
    EXPECT_TRUE(mAttacks.empty());
    EXPECT_FALSE(pawn->IsEnableMonster());
}
