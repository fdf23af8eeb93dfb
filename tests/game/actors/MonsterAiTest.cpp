/*
 * Checks monster rules that a single fixed turn cannot show: chances, counts that run over several
 * turns, warps, and reactions to being hit. Random choices are repeated many times, and the tests
 * then compare the set of outcomes or their rough shares. Most loops call InitBossMonster each
 * round and fetch the monster again by its cell, so that position, facing and counter start
 * afresh. Attacks gather in the fixture's mAttacks, which tests that read it per round clear
 * first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ActorFixture.h"
#include "game/actors/MonsterAi.h"

namespace {

using AI = MonsterAiId::ID;
using D = DirectionId::ID;
using K = AttackId::ID;

// Stands for a turn without an attack in the set of cactus king outcomes, kept apart from ZERO,
// which is a recorded normal attack.
constexpr K NO_ATTACK = static_cast<K>(-1);

}  // namespace

namespace {

class MonsterAiTest : public ActorFixture {
protected:
    MonsterAi& Ai() { return *mManager->MONSTER_AI; }
    // Puts down the first kind with this behaviour, marked as a boss. It adds to the monsters
    // already there, so it also serves to place blockers.
    Monster* Put(AI ai, int x, int z, D dir, int level = 10) {
        return PutKind(KindWith(ai), x, z, dir, level, true);
    }
    // Drops height and facing, so that positions compare as plain floor cells.
    Cell CellOf(const Monster& monster) const {
        return {monster.GetGridPosition().mPosX, monster.GetGridPosition().mPosZ};
    }
};

}  // namespace

// Changes one cell, (4, 5), in front of a monster on (5, 5) facing LEFT, and asks whether it may
// step there.
TEST_F(MonsterAiTest, CheckFrontMoveRefusesEveryOccupiedOrUnstandableCell) {
    struct Case {
        const char* mName;
        BlockId::ID mBlock;
        bool mHero;
        bool mMonster;
        bool mFree;
    };
    const Case cases[] = {
        {"plain floor", BlockId::ID::BLOCK, false, false, true},
        {"poison floor", BlockId::ID::POISON, false, false, true},
        {"wild ground", BlockId::ID::WILDERNESS, false, false, true},
        {"stairs", BlockId::ID::STAIRS, false, false, false},
        {"hole", BlockId::ID::ZERO, false, false, false},
        {"wall", BlockId::ID::WALLFULL, false, false, false},
        {"low wall", BlockId::ID::WALLHALF, false, false, false},
        {"the hero", BlockId::ID::BLOCK, true, false, false},
        {"another monster", BlockId::ID::BLOCK, false, true, false},
    };
    for (const Case& c : cases) {
        mManager->InitBossMonster(mRoom, KindWith(AI::LOOKER), 1, 5, 5, D::LEFT);
        Monster* monster = mManager->GetMonsterByGridPos(5, 5);
        mRoom.SetBlock(4, 5, c.mBlock);
        // When the hero is not the obstacle it is parked on (9, 9), well away from the tested
        // cell.
        PlaceHero(c.mHero ? 4 : 9, c.mHero ? 5 : 9, D::UP);
        if (c.mMonster) {
            Put(AI::LOOKER, 4, 5, D::LEFT);
        }
        // The direction is relative to the monster's own facing: UP means straight ahead, here (4,
        // 5), and not the floor's +Z side, which would be (5, 6).
        EXPECT_EQ(Ai().CheckFrontMove(*monster, D::UP), c.mFree) << c.mName;
        mRoom.SetBlock(4, 5, BlockId::ID::BLOCK);
    }
}

// With the way ahead walled, three facings remain, so 600 turns should give about 200 each.
TEST_F(MonsterAiTest, BlockedTravelerTurnsEveryWayWithEqualChance) {
    mRoom.SetBlock(4, 5, BlockId::ID::WALLFULL);
    PlaceHero(12, 12, D::UP);
    std::map<D, int> counts;
    constexpr int TURNS = 600;
    for (int i = 0; i < TURNS; ++i) {
        // This first monster just supplies its kind. InitBossMonster then sets up the one that
        // acts, which is why the pointer is fetched again.
        Monster* monster = Put(AI::TRAVELER, 5, 5, D::LEFT);
        mManager->InitBossMonster(mRoom, monster->GetData().mParam->mMonsterId, 10, 5, 5, D::LEFT);
        monster = mManager->GetMonsterByGridPos(5, 5);
        Ai().DoTurnAction(*monster);
        EXPECT_EQ(CellOf(*monster), (Cell{5, 5}));
        ++counts[monster->GetDirection()];
    }
    // Checked before the lookups below, because operator[] on a map would add a missing facing
    // with a count of 0. Three entries plus the three bounds also rule out LEFT.
    EXPECT_EQ(counts.size(), 3u);
    for (D dir : {D::UP, D::DOWN, D::RIGHT}) {
        // The bounds are 120 and 300 around the expected 200, wide enough for chance yet narrow
        // enough to catch a neglected facing.
        EXPECT_GT(counts[dir], TURNS / 5) << static_cast<int>(dir);
        EXPECT_LT(counts[dir], TURNS / 2) << static_cast<int>(dir);
    }
}

TEST_F(MonsterAiTest, LookerNeverLeavesItsCell) {
    Monster* looker = Put(AI::LOOKER, 8, 8, D::LEFT);
    for (int i = 0; i < 300; ++i) {
        PlaceHero(RandomManager::Instance().GetIntRand(0, 18),
                  RandomManager::Instance().GetIntRand(0, 18), DirectionId::GetRandomDir());
        // The random cell may be the looker's own. Two actors never share a cell in play, so that
        // round is passed over.
        if (CellOf(*looker) ==
            Cell{mPlayer->GetGridPosition().mPosX, mPlayer->GetGridPosition().mPosZ}) {
            continue;
        }
        Ai().DoTurnAction(*looker);
        ASSERT_EQ(CellOf(*looker), (Cell{8, 8}));
    }
}

// The way ahead is open in every round, so each turn is either a step to (8, 9) or a turn aside.
// Turning right around is kept for a blocked monster and would fail here.
TEST_F(MonsterAiTest, RandomMonsterMostlyWalksOnAndOtherwiseTurns) {
    PlaceHero(0, 0, D::UP);
    int steps = 0;
    int turns = 0;
    for (int i = 0; i < 400; ++i) {
        // A new start each round matters: a monster left on (8, 9) would block the next one and
        // spoil the shares.
        mManager->InitBossMonster(mRoom, KindWith(AI::RANDOM), 10, 9, 9, D::LEFT);
        Monster* monster = mManager->GetMonsterByGridPos(9, 9);
        Ai().DoTurnAction(*monster);
        if (CellOf(*monster) == Cell{8, 9}) {
            EXPECT_EQ(monster->GetDirection(), D::LEFT);
            ++steps;
        } else {
            EXPECT_EQ(CellOf(*monster), (Cell{9, 9}));
            EXPECT_TRUE(monster->GetDirection() == D::UP || monster->GetDirection() == D::DOWN);
            ++turns;
        }
    }
    // Loose limits on 400 rounds: more than 250 steps and more than 50 turns, so neither choice
    // may vanish and walking must dominate.
    EXPECT_GT(steps, 250);
    EXPECT_GT(turns, 50);
}

// The first turn sets the count to 4, turns 2 to 4 bring it down to 1, and turn 5 finds 1, casts
// and sets 4 again. The next cast therefore falls on turn 9.
TEST_F(MonsterAiTest, CountingBossesMakeTheirSpecialMoveEveryFourthTurnAfterTheFirst) {
    for (AI ai : {AI::BOSS_ANUBIS, AI::BOSS_LUCIFER}) {
        mAttacks.clear();
        // The hero is out of every line, and the cell behind it is a wall: the
        // special move can only be a spell from where the boss stands.
        FillFloor(BlockId::ID::BLOCK);
        mRoom.SetBlock(10, 9, BlockId::ID::WALLFULL);
        PlaceHero(10, 10, D::UP);
        mManager->InitBossMonster(mRoom, KindWith(ai), 10, 3, 3, D::LEFT);
        Monster* boss = mManager->GetMonsterByGridPos(3, 3);
        std::vector<int> spellTurns;
        for (int turn = 1; turn <= 9; ++turn) {
            const size_t before = mAttacks.size();
            // Ordinary turns move the boss, which could bring it into line with the hero and cause
            // other attacks. Just place and facing are put back; the counter runs on.
            boss->SetGridPos(3, 0, 3);
            boss->SetDirection(D::LEFT);
            Ai().DoTurnAction(*boss);
            if (mAttacks.size() > before) {
                spellTurns.push_back(turn);
            }
        }
        EXPECT_EQ(spellTurns, (std::vector<int>{5, 9})) << static_cast<int>(ai);
    }
}

// Two patches of wild ground exist and the hero stands on one, so (7, 6) is the sole legal landing
// cell.
TEST_F(MonsterAiTest, MolerBurrowsOnlyIntoWildGroundAndNeverOntoTheHero) {
    mRoom.SetBlock(7, 6, BlockId::ID::WILDERNESS);
    mRoom.SetBlock(3, 3, BlockId::ID::WILDERNESS);
    PlaceHero(3, 3, D::UP);  // standing on the other patch of wild ground
    std::set<std::pair<int, int>> landed;
    for (int i = 0; i < 400; ++i) {
        mManager->InitBossMonster(mRoom, KindWith(AI::BOSS_MOLER), 10, 5, 5, D::LEFT);
        Monster* moler = mManager->GetMonsterByGridPos(5, 5);
        Ai().DoTurnAction(*moler);
        const Cell cell = CellOf(*moler);
        // Burrowing is a matter of chance, so a round in which the moler stays put is fine and
        // records nothing.
        if (cell.mX != 5 || cell.mZ != 5) {
            landed.insert({cell.mX, cell.mZ});
            EXPECT_EQ(moler->GetCurrentAction(), Monster::ACTION::HOP);
        }
    }
    // Exact equality proves two things: it burrowed at least once in 400 rounds, and it never came
    // up elsewhere.
    EXPECT_EQ(landed, (std::set<std::pair<int, int>>{{7, 6}}));
}

TEST_F(MonsterAiTest, LuciferWarpsOntoPoisonAndCastsDark) {
    mRoom.SetBlock(6, 7, BlockId::ID::POISON);
    PlaceHero(12, 12, D::UP);
    bool warped = false;
    // The search for poison is random and may miss (6, 7), so rounds repeat until one succeeds,
    // 300 at most.
    for (int i = 0; i < 300 && !warped; ++i) {
        mAttacks.clear();
        mManager->InitBossMonster(mRoom, KindWith(AI::BOSS_LUCIFER), 10, 5, 5, D::LEFT);
        Monster* lucifer = mManager->GetMonsterByGridPos(5, 5);
        // A count of 1 makes the special move due on this very turn.
        lucifer->AI_VALUE_INT1 = 1;
        Ai().DoTurnAction(*lucifer);
        const bool behindHero = CellOf(*lucifer) == Cell{12, 11};
        // Landing behind the hero, on (12, 11), comes without an attack; any other outcome must
        // bring exactly one. The assertion also makes reading mAttacks[0] possible below.
        ASSERT_EQ(mAttacks.size(), behindHero ? 0u : 1u);
        if (CellOf(*lucifer) == Cell{6, 7}) {
            warped = true;
            EXPECT_EQ(mAttacks[0].mAttack, K::MAGICDARK);
        } else {
            // No poison in reach this time: it lands behind the hero instead.
            EXPECT_EQ(CellOf(*lucifer), (Cell{12, 11}));
        }
        EXPECT_EQ(lucifer->AI_VALUE_INT1, 4);
    }
    EXPECT_TRUE(warped);
}

TEST_F(MonsterAiTest, WarpsNeverLandOnTheHeroAMonsterTheStairsOrAWall) {
    struct Case {
        const char* mName;
        BlockId::ID mBlock;
        BlockId::ID mWanted;
        bool mHero;
        bool mMonster;
        bool mLands;
    };
    // In the stairs, wall and hole rows the wanted block equals the real one, so the refusal must
    // come from the cell being no place to stand, not from a mismatch.
    const Case cases[] = {
        {"free floor", BlockId::ID::BLOCK, BlockId::ID::BLOCK, false, false, true},
        {"wrong kind of floor", BlockId::ID::POISON, BlockId::ID::BLOCK, false, false, false},
        {"the hero's cell", BlockId::ID::BLOCK, BlockId::ID::BLOCK, true, false, false},
        {"another monster", BlockId::ID::BLOCK, BlockId::ID::BLOCK, false, true, false},
        {"the stairs", BlockId::ID::STAIRS, BlockId::ID::STAIRS, false, false, false},
        {"a wall", BlockId::ID::WALLFULL, BlockId::ID::WALLFULL, false, false, false},
        {"a hole", BlockId::ID::ZERO, BlockId::ID::ZERO, false, false, false},
    };
    for (const Case& c : cases) {
        FillFloor(BlockId::ID::BLOCK);
        mRoom.SetBlock(9, 2, c.mBlock);
        PlaceHero(c.mHero ? 9 : 0, c.mHero ? 2 : 0, D::UP);
        mManager->InitBossMonster(mRoom, KindWith(AI::BOSS_ANUBIS), 10, 5, 5, D::LEFT);
        Monster* boss = mManager->GetMonsterByGridPos(5, 5);
        if (c.mMonster) {
            // Placed after InitBossMonster, so that setting up the boss cannot disturb the
            // blocker.
            Put(AI::LOOKER, 9, 2, D::LEFT);
        }
        EXPECT_EQ(Ai().DoWarpByPos(*boss, 9, 2, c.mWanted), c.mLands) << c.mName;
        // A refused warp must leave the boss on (5, 5), not merely return false.
        EXPECT_EQ(CellOf(*boss), c.mLands ? (Cell{9, 2}) : (Cell{5, 5})) << c.mName;
    }
}

// The hero on (1, 5) is four cells ahead of a boss on (5, 5) facing LEFT: in line, but out of
// biting reach.
TEST_F(MonsterAiTest, RandomBossChoicesStayWithinTheirRules) {
    PlaceHero(1, 5, D::UP);
    std::set<K> cactusOutcomes;
    std::set<K> luciferSpells;
    for (int i = 0; i < 200; ++i) {
        mAttacks.clear();
        mManager->InitBossMonster(mRoom, KindWith(AI::BOSS_CACTUSKING), 10, 5, 5, D::LEFT);
        Monster* cactus = mManager->GetMonsterByGridPos(5, 5);
        Ai().DoTurnAction(*cactus);
        // The cactus king either steps closer or casts from where it stands, never both in one
        // turn.
        if (mAttacks.empty()) {
            EXPECT_EQ(CellOf(*cactus), (Cell{4, 5}));
            cactusOutcomes.insert(NO_ATTACK);
        } else {
            EXPECT_EQ(CellOf(*cactus), (Cell{5, 5}));
            cactusOutcomes.insert(mAttacks[0].mAttack);
        }

        mAttacks.clear();
        mManager->InitBossMonster(mRoom, KindWith(AI::BOSS_LUCIFER), 10, 5, 5, D::LEFT);
        Monster* lucifer = mManager->GetMonsterByGridPos(5, 5);
        // A count of 3 avoids both the opening turn and the special move at 1, leaving the
        // ordinary choice of spells.
        lucifer->AI_VALUE_INT1 = 3;
        Ai().DoTurnAction(*lucifer);
        ASSERT_EQ(mAttacks.size(), 1u);
        luciferSpells.insert(mAttacks[0].mAttack);
    }
    // Both sets must match exactly, so 200 rounds have to show every permitted outcome and no
    // other. MAGICDARK, for instance, must not turn up among these spells.
    EXPECT_EQ(cactusOutcomes, (std::set<K>{NO_ATTACK, K::MAGICEARTH}));
    EXPECT_EQ(luciferSpells, (std::set<K>{K::MAGICFIRE, K::MAGICWATER, K::MAGICEARTH}));
}

TEST_F(MonsterAiTest, WerewolfOffTheLinesFacesAnywayAndStepsIfItCan) {
    PlaceHero(12, 12, D::UP);
    std::set<D> faced;
    for (int i = 0; i < 100; ++i) {
        // Starting on x = 0 puts the floor's edge on the LEFT, so one of the four facings has no
        // cell to step onto.
        mManager->InitBossMonster(mRoom, KindWith(AI::BOSS_WEREWOLF), 10, 0, 5, D::UP);
        Monster* wolf = mManager->GetMonsterByGridPos(0, 5);
        Ai().DoTurnAction(*wolf);
        const D dir = wolf->GetDirection();
        faced.insert(dir);
        // Facing the floor's edge it cannot step; otherwise it moves one cell that way.
        const Cell expected = dir == D::LEFT    ? Cell{0, 5}
                              : dir == D::RIGHT ? Cell{1, 5}
                              : dir == D::UP    ? Cell{0, 6}
                                                : Cell{0, 4};
        EXPECT_EQ(CellOf(*wolf), expected);
        const bool stayed = expected == Cell{0, 5};
        // The action tells a real step from a mere turn: STEP_FRONT1 after moving, ZERO when the
        // edge held it back.
        EXPECT_EQ(wolf->GetCurrentAction(),
                  stayed ? Monster::ACTION::ZERO : Monster::ACTION::STEP_FRONT1);
    }
    EXPECT_EQ(faced.size(), 4u);
}

// Reactions turn a monster without moving it or striking back. The escaper shows its back to the
// hero at (2, 5), while the pawn at (2, 9) looks DOWN its column toward the hero.
TEST_F(MonsterAiTest, HitMonstersReact) {
    PlaceHero(2, 5, D::RIGHT);
    Monster* escaper = Put(AI::ESCAPE, 5, 5, D::LEFT);
    mManager->DoMonstersReaction(escaper);
    EXPECT_EQ(escaper->GetDirection(), D::RIGHT);
    EXPECT_EQ(CellOf(*escaper), (Cell{5, 5}));

    Monster* pawn = Put(AI::PAWN, 2, 9, D::LEFT);
    mManager->DoMonstersReaction(pawn);
    EXPECT_EQ(pawn->GetDirection(), D::DOWN);
    EXPECT_EQ(CellOf(*pawn), (Cell{2, 9}));
    EXPECT_TRUE(mAttacks.empty());

    // A killed escaper stays with its corpse on its cell, facing as it fell.
    Monster* corpse = Put(AI::ESCAPE, 9, 5, D::LEFT);
    // Damage equal to the remaining health kills it, so the reaction that follows must leave it
    // alone, unlike the living escaper above.
    corpse->AddDamage(corpse->GetData().mHpNow);
    mManager->DoMonstersReaction(corpse);
    EXPECT_EQ(corpse->GetDirection(), D::LEFT);
    EXPECT_EQ(CellOf(*corpse), (Cell{9, 5}));
}
