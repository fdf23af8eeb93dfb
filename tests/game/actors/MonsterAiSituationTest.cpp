/*
 * Plays a single turn of one monster for each row of a table, then checks its attack, its final
 * cell, its facing and, where the row asks, its counter. A row is plain data: the one
 * parameterized test builds the floor, the hero, the monster on (5, 5) and any blockers from it,
 * then calls MonsterAi once. Attacks come back through the fixture's AttackEnemy2Player, which
 * stores them in mAttacks. The order of the set-up matters, since everything the monster may look
 * at has to be in place before its turn. A new rule is normally covered by a new row, not by new
 * code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "game/actors/MonsterAi.h"
#include "game/data/ArmorParamMaster.h"
#include "game/ids/ElementalId.h"

namespace {

using AI = MonsterAiId::ID;
using D = DirectionId::ID;
using K = AttackId::ID;

// The fixture records a normal attack as ZERO, so ZERO cannot also mean that nothing was struck.
// This value lies outside the recorded ones and makes the test demand an empty mAttacks.
constexpr K NO_ATTACK = static_cast<K>(-1);
constexpr K NORMAL = K::ZERO;
// Switches the counter check off for a row. It shares its value with a counter of -1, so a row
// cannot expect -1.
constexpr int ANY = -1;

// Picks a monster kind by whether its id number is even or odd, for behaviours that turn
// differently by id. ANY sets neither filter of KindWith, so the first kind with the behaviour is
// taken.
enum class Parity { ANY, EVEN, ODD };

// One turn of one monster on a 18 x 18 plain floor. The monster stands on
// (5, 5) facing LEFT (-X) unless told: ahead is (4, 5), (3, 5), ...; its left
// hand (5, 4), its right hand (5, 6), behind (6, 5).
struct Situation {
    // Serves twice: printed when a row fails, and turned into the test's name. Names must stay
    // unique even after every character that is not a letter or digit becomes an underscore.
    const char* mName;
    AI mAi;
    Cell mHero;
    // Matters even when the hero is far away. A pawn at (5, 5) with the hero at (9, 9) facing UP
    // turns UP or DOWN, but with the hero facing RIGHT it already lies along that line and stays.
    // It also fixes the cell behind the hero: facing UP at (10, 10), that is (10, 9).
    D mHeroDir = D::UP;
    // The fields from here on have defaults, so a row names just what differs. Designated
    // initializers must follow the order of declaration, so moving a field means reordering the
    // rows that use it.
    std::vector<Cell> mWalls = {};
    // Cells filled with other monsters. Unlike a wall they leave the floor block as it is, which
    // tests the check for occupied cells apart from the check for blocks.
    std::vector<Cell> mBlockers = {};
    // Some bosses change with level, and the rows sit on both sides of the limit: the chameleon
    // uses elements at 51 but not at 50, the werewolf turns and bites at 101 but merely turns at
    // 100.
    int mLevel = 10;
    // Starting value of AI_VALUE_INT1, whose meaning depends on the behaviour. For a loiterer, 1
    // means it went straight last time and may take an opening; for anubis, 1 means the special
    // move is due this turn.
    int mCounter = 0;
    // Element of the hero's armour, which the chameleon answers with its opposite: FIRE draws
    // AQUABLADE, DARK draws LIGHTBLADE.
    ElementalId::ID mArmor = ElementalId::ID::NORMAL;
    Parity mParity = Parity::ANY;
    // Expected after the turn.
    K mAttack = NO_ATTACK;
    // Defaults to the starting cell, so a row that leaves it out demands that the monster did not
    // move.
    Cell mEnd = {5, 5};
    // Every facing that is accepted, for turns with more than one right answer. A blocked traveler
    // may end UP, DOWN or RIGHT, while the default list of one demands that it still faces LEFT.
    std::vector<D> mEndDirs = {D::LEFT};
    int mEndCounter = ANY;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Situation. Without it a failing row would be shown as raw bytes instead of its name.
void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.mName;
}

// clang-format off
const Situation SITUATIONS[] = {
    // PAWN
    {.mName = "pawn attacks the hero ahead", .mAi = AI::PAWN, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "pawn steps toward the hero two ahead", .mAi = AI::PAWN, .mHero = {3, 5}, .mEnd = {4, 5}},
    {.mName = "pawn blocked by a monster does nothing", .mAi = AI::PAWN, .mHero = {3, 5}, .mBlockers = {{4, 5}}},
    {.mName = "pawn turns to the hero in its column", .mAi = AI::PAWN, .mHero = {5, 9}, .mEndDirs = {D::UP}},
    {.mName = "pawn seen side-on turns along the view", .mAi = AI::PAWN, .mHero = {9, 9}, .mHeroDir = D::UP,
     .mEndDirs = {D::UP, D::DOWN}},
    {.mName = "pawn seen along its line stays", .mAi = AI::PAWN, .mHero = {9, 9}, .mHeroDir = D::RIGHT},
    // LOOKER
    {.mName = "looker attacks the hero ahead", .mAi = AI::LOOKER, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "looker never steps toward the hero", .mAi = AI::LOOKER, .mHero = {3, 5}},
    {.mName = "looker turns to the hero behind", .mAi = AI::LOOKER, .mHero = {9, 5}, .mEndDirs = {D::RIGHT}},
    {.mName = "looker ignores a hero off its lines", .mAi = AI::LOOKER, .mHero = {9, 9}, .mHeroDir = D::UP},
    // ROUNDER
    {.mName = "rounder attacks the hero ahead", .mAi = AI::ROUNDER, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "rounder walks straight", .mAi = AI::ROUNDER, .mHero = {9, 9}, .mEnd = {4, 5}},
    {.mName = "rounder bounces off a wall", .mAi = AI::ROUNDER, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mEndDirs = {D::RIGHT}},
    {.mName = "boxed even rounder turns left", .mAi = AI::ROUNDER, .mHero = {9, 9}, .mWalls = {{4, 5}, {6, 5}, {5, 6}},
     .mParity = Parity::EVEN, .mEndDirs = {D::DOWN}},
    {.mName = "boxed odd rounder turns right", .mAi = AI::ROUNDER, .mHero = {9, 9}, .mWalls = {{4, 5}, {6, 5}, {5, 6}},
     .mParity = Parity::ODD, .mEndDirs = {D::UP}},
    // TRAVELER
    {.mName = "traveler attacks the hero ahead", .mAi = AI::TRAVELER, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "traveler steps toward the hero two ahead", .mAi = AI::TRAVELER, .mHero = {3, 5}, .mEnd = {4, 5}},
    {.mName = "traveler turns to the hero right behind", .mAi = AI::TRAVELER, .mHero = {6, 5},
     .mEndDirs = {D::RIGHT}},
    {.mName = "blocked traveler turns some way", .mAi = AI::TRAVELER, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mEndDirs = {D::UP, D::DOWN, D::RIGHT}},
    {.mName = "traveler walks on", .mAi = AI::TRAVELER, .mHero = {9, 9}, .mEnd = {4, 5}},
    // STALKER
    {.mName = "stalker attacks the hero ahead", .mAi = AI::STALKER, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "stalker sees through walls along its row", .mAi = AI::STALKER, .mHero = {0, 5}, .mWalls = {{2, 5}},
     .mEnd = {4, 5}},
    {.mName = "stalker turns to the hero in its column", .mAi = AI::STALKER, .mHero = {5, 12},
     .mEndDirs = {D::UP}},
    {.mName = "stalker wanders ahead", .mAi = AI::STALKER, .mHero = {9, 9}, .mEnd = {4, 5}},
    {.mName = "blocked stalker looks along the view", .mAi = AI::STALKER, .mHero = {9, 9}, .mHeroDir = D::DOWN,
     .mWalls = {{4, 5}}, .mEndDirs = {D::UP, D::DOWN}},
    // ESCAPE
    {.mName = "escaper never attacks, it turns its back", .mAi = AI::ESCAPE, .mHero = {4, 5},
     .mEndDirs = {D::RIGHT}},
    {.mName = "escaper turns away from the hero far ahead", .mAi = AI::ESCAPE, .mHero = {1, 5},
     .mEndDirs = {D::RIGHT}},
    {.mName = "escaper walks on", .mAi = AI::ESCAPE, .mHero = {9, 9}, .mEnd = {4, 5}},
    {.mName = "blocked escaper turns left", .mAi = AI::ESCAPE, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mEndDirs = {D::DOWN}},
    {.mName = "blocked escaper with a wall on the left turns right", .mAi = AI::ESCAPE, .mHero = {9, 9},
     .mWalls = {{4, 5}, {5, 4}}, .mEndDirs = {D::UP}},
    // LOITERING
    {.mName = "loiterer attacks the hero ahead", .mAi = AI::LOITERING_L, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "loiterer turns to the hero right behind", .mAi = AI::LOITERING_L, .mHero = {6, 5},
     .mEndDirs = {D::RIGHT}},
    {.mName = "left loiterer takes the opening after going straight", .mAi = AI::LOITERING_L, .mHero = {9, 9},
     .mCounter = 1, .mEndDirs = {D::DOWN}, .mEndCounter = 0},
    {.mName = "left loiterer just turned goes straight", .mAi = AI::LOITERING_L, .mHero = {9, 9}, .mCounter = 0,
     .mEnd = {4, 5}, .mEndCounter = 1},
    {.mName = "blocked left loiterer turns right", .mAi = AI::LOITERING_L, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mCounter = 0, .mEndDirs = {D::UP}, .mEndCounter = 1},
    {.mName = "right loiterer takes the opening on the right", .mAi = AI::LOITERING_R, .mHero = {9, 9},
     .mCounter = 1, .mEndDirs = {D::UP}, .mEndCounter = 0},
    {.mName = "blocked right loiterer turns left", .mAi = AI::LOITERING_R, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mEndDirs = {D::DOWN}, .mEndCounter = 1},
    {.mName = "right loiterer with its right walled goes straight", .mAi = AI::LOITERING_R, .mHero = {9, 9},
     .mWalls = {{5, 6}}, .mCounter = 1, .mEnd = {4, 5}, .mEndCounter = 1},
    {.mName = "even loiteringer keeps the wall on its left", .mAi = AI::LOITERINGER, .mHero = {9, 9}, .mCounter = 1,
     .mParity = Parity::EVEN, .mEndDirs = {D::DOWN}, .mEndCounter = 0},
    {.mName = "odd loiteringer keeps the wall on its right", .mAi = AI::LOITERINGER, .mHero = {9, 9}, .mCounter = 1,
     .mParity = Parity::ODD, .mEndDirs = {D::UP}, .mEndCounter = 0},
    // RANDOM
    {.mName = "random attacks the hero ahead", .mAi = AI::RANDOM, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "blocked random turns around", .mAi = AI::RANDOM, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mEndDirs = {D::RIGHT}},
    {.mName = "random walled ahead and behind turns aside", .mAi = AI::RANDOM, .mHero = {9, 9},
     .mWalls = {{4, 5}, {6, 5}}, .mEndDirs = {D::UP, D::DOWN}},
    // BOSS_CHAMELEON
    {.mName = "young chameleon strikes normally", .mAi = AI::BOSS_CHAMELEON, .mHero = {4, 5}, .mLevel = 50,
     .mArmor = ElementalId::ID::FIRE, .mAttack = NORMAL},
    {.mName = "chameleon beats fire armour with water", .mAi = AI::BOSS_CHAMELEON, .mHero = {4, 5}, .mLevel = 51,
     .mArmor = ElementalId::ID::FIRE, .mAttack = K::AQUABLADE},
    {.mName = "chameleon beats dark armour with light", .mAi = AI::BOSS_CHAMELEON, .mHero = {4, 5}, .mLevel = 80,
     .mArmor = ElementalId::ID::DARK, .mAttack = K::LIGHTBLADE},
    {.mName = "chameleon against plain armour strikes normally", .mAi = AI::BOSS_CHAMELEON, .mHero = {4, 5},
     .mLevel = 80, .mAttack = NORMAL},
    {.mName = "chameleon closes in from five cells", .mAi = AI::BOSS_CHAMELEON, .mHero = {0, 5}, .mEnd = {4, 5}},
    {.mName = "chameleon turns to the hero in its column", .mAi = AI::BOSS_CHAMELEON, .mHero = {5, 1},
     .mEndDirs = {D::DOWN}},
    // BOSS_WEREWOLF
    {.mName = "werewolf attacks the hero ahead", .mAi = AI::BOSS_WEREWOLF, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "werewolf charges and bites in one turn", .mAi = AI::BOSS_WEREWOLF, .mHero = {3, 5}, .mAttack = NORMAL,
     .mEnd = {4, 5}},
    {.mName = "werewolf closes in from four cells", .mAi = AI::BOSS_WEREWOLF, .mHero = {1, 5}, .mEnd = {4, 5}},
    {.mName = "werewolf turns to a hero beside it", .mAi = AI::BOSS_WEREWOLF, .mHero = {5, 4}, .mLevel = 100,
     .mEndDirs = {D::DOWN}},
    {.mName = "old werewolf turns and bites", .mAi = AI::BOSS_WEREWOLF, .mHero = {5, 4}, .mLevel = 101,
     .mAttack = NORMAL, .mEndDirs = {D::DOWN}},
    // BOSS_CACTUSKING
    {.mName = "cactus king attacks the hero ahead", .mAi = AI::BOSS_CACTUSKING, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "cactus king steps toward the hero two ahead", .mAi = AI::BOSS_CACTUSKING, .mHero = {3, 5},
     .mEnd = {4, 5}},
    // BOSS_MOLER on a floor without wild ground never burrows
    {.mName = "moler attacks the hero ahead", .mAi = AI::BOSS_MOLER, .mHero = {4, 5}, .mAttack = NORMAL},
    {.mName = "moler winds its counter up", .mAi = AI::BOSS_MOLER, .mHero = {9, 9}, .mCounter = 0, .mEndCounter = 3},
    {.mName = "moler casts dark at a hero in line", .mAi = AI::BOSS_MOLER, .mHero = {1, 5}, .mCounter = 1,
     .mAttack = K::MAGICDARK, .mEndCounter = 3},
    {.mName = "moler turns to a hero in its column", .mAi = AI::BOSS_MOLER, .mHero = {5, 9}, .mCounter = 1,
     .mEndDirs = {D::UP}, .mEndCounter = 0},
    // BOSS_CLIONE
    {.mName = "clione off the hero's lines travels", .mAi = AI::BOSS_CLIONE, .mHero = {9, 9}, .mEnd = {4, 5}},
    {.mName = "clione starts its count", .mAi = AI::BOSS_CLIONE, .mHero = {1, 5}, .mCounter = 0, .mEndCounter = 2},
    {.mName = "clione counts down", .mAi = AI::BOSS_CLIONE, .mHero = {1, 5}, .mCounter = 2, .mEndCounter = 1},
    {.mName = "clione casts water at the end of its count", .mAi = AI::BOSS_CLIONE, .mHero = {5, 0}, .mCounter = 1,
     .mAttack = K::MAGICWATER, .mEndDirs = {D::DOWN}, .mEndCounter = 2},
    // BOSS_ANUBIS (the hero faces UP: the cell behind it is one lower in z)
    {.mName = "anubis first turn sets its count and attacks", .mAi = AI::BOSS_ANUBIS, .mHero = {4, 5},
     .mAttack = NORMAL, .mEndCounter = 4},
    {.mName = "anubis warps behind the hero", .mAi = AI::BOSS_ANUBIS, .mHero = {10, 10}, .mCounter = 1,
     .mAttack = K::MAGICLIGHT, .mEnd = {10, 9}, .mEndDirs = {D::UP}, .mEndCounter = 4},
    {.mName = "anubis cannot warp into a wall but casts", .mAi = AI::BOSS_ANUBIS, .mHero = {10, 10},
     .mWalls = {{10, 9}}, .mCounter = 1, .mAttack = K::MAGICLIGHT, .mEndCounter = 4},
    {.mName = "anubis cannot warp onto a monster", .mAi = AI::BOSS_ANUBIS, .mHero = {10, 10},
     .mBlockers = {{10, 9}}, .mCounter = 1, .mAttack = K::MAGICLIGHT, .mEndCounter = 4},
    {.mName = "anubis casts light two cells ahead", .mAi = AI::BOSS_ANUBIS, .mHero = {3, 5}, .mCounter = 3,
     .mAttack = K::MAGICLIGHT, .mEndCounter = 2},
    {.mName = "anubis steps toward the hero three ahead", .mAi = AI::BOSS_ANUBIS, .mHero = {2, 5}, .mCounter = 2,
     .mEnd = {4, 5}, .mEndCounter = 1},
    // BOSS_CERBERUS
    {.mName = "cerberus bites with fire", .mAi = AI::BOSS_CERBERUS, .mHero = {4, 5}, .mAttack = K::HEATBLADE},
    {.mName = "cerberus lunges and bites", .mAi = AI::BOSS_CERBERUS, .mHero = {3, 5}, .mAttack = NORMAL,
     .mEnd = {4, 5}},
    {.mName = "cerberus breathes fire three ahead", .mAi = AI::BOSS_CERBERUS, .mHero = {2, 5},
     .mAttack = K::MAGICFIRE},
    {.mName = "cerberus runs at a far hero in line", .mAi = AI::BOSS_CERBERUS, .mHero = {0, 5}, .mEnd = {4, 5}},
    {.mName = "cerberus off the lines runs on", .mAi = AI::BOSS_CERBERUS, .mHero = {9, 9}, .mEnd = {4, 5}},
    {.mName = "blocked cerberus turns around", .mAi = AI::BOSS_CERBERUS, .mHero = {9, 9}, .mWalls = {{4, 5}},
     .mEndDirs = {D::RIGHT}},
    {.mName = "cerberus turns to a hero beside it and bites", .mAi = AI::BOSS_CERBERUS, .mHero = {5, 6},
     .mAttack = NORMAL, .mEndDirs = {D::UP}},
    // BOSS_LUCIFER on a floor without poison
    {.mName = "lucifer first turn attacks", .mAi = AI::BOSS_LUCIFER, .mHero = {4, 5}, .mAttack = NORMAL,
     .mEndCounter = 4},
    {.mName = "lucifer warps behind the hero without attacking", .mAi = AI::BOSS_LUCIFER, .mHero = {10, 10},
     .mCounter = 1, .mEnd = {10, 9}, .mEndDirs = {D::UP}, .mEndCounter = 4},
    {.mName = "lucifer with no way to warp casts dark", .mAi = AI::BOSS_LUCIFER, .mHero = {10, 10},
     .mWalls = {{10, 9}}, .mCounter = 1, .mAttack = K::MAGICDARK, .mEndCounter = 4},
    {.mName = "lucifer steps toward the hero two ahead", .mAi = AI::BOSS_LUCIFER, .mHero = {3, 5}, .mCounter = 3,
     .mEnd = {4, 5}, .mEndCounter = 2},
    {.mName = "lucifer off the lines travels", .mAi = AI::BOSS_LUCIFER, .mHero = {9, 9}, .mCounter = 3,
     .mEnd = {4, 5}, .mEndCounter = 2},
};
// clang-format on

class MonsterAiSituationTest : public ActorFixture,
                               public ::testing::WithParamInterface<Situation> {};

// Takes the first armour in the table with this element. The ZERO row is passed over, so a real
// armour is preferred whenever one matches.
ArmorId::ID ArmorOfElement(ElementalId::ID element) {
    for (const ArmorParamData& row : ArmorParamMaster::PARAM_MAP) {
        if (row.mElemental == element && row.mArmorId != ArmorId::ID::ZERO) {
            return row.mArmorId;
        }
    }
    // Reached when no other armour has the element. The test then asserts the element actually
    // worn, so a row cannot go on with the wrong armour.
    return ArmorId::ID::ZERO;
}

}  // namespace

// Builds the row's floor, plays one turn and compares the outcome. The fixture has already filled
// the room with plain floor, so just the exceptions are set here.
TEST_P(MonsterAiSituationTest, ActsByItsRules) {
    const Situation& s = GetParam();
    // The table has no kind that loiters to one fixed side: run that routine directly.
    const bool fixedSide = s.mAi == AI::LOITERING_L || s.mAi == AI::LOITERING_R;
    // Parity::ANY passes false twice and leaves the id unfiltered. ZERO comes back when the table
    // holds no such kind.
    MonsterId::ID kind = KindWith(s.mAi, s.mParity == Parity::EVEN, s.mParity == Parity::ODD);
    // If the table ever gains a kind with a fixed side, this turns false and the row runs through
    // DoTurnAction like the others.
    const bool direct = fixedSide && kind == MonsterId::ID::ZERO;
    if (direct) {
        // A looker lends its body here: the loitering routine is called on it directly, so the
        // choice by behaviour in DoTurnAction is not used.
        kind = KindWith(AI::LOOKER);
    }
    // The skip leaves the test body, so the code below can count on a real kind. Rows for absent
    // behaviours show as skipped rather than failed.
    if (kind == MonsterId::ID::ZERO) {
        GTEST_SKIP() << "no monster kind with this behaviour and parity";
    }
    for (const Cell& wall : s.mWalls) {
        mRoom.SetBlock(wall.mX, wall.mZ, BlockId::ID::WALLFULL);
    }
    PlaceHero(s.mHero.mX, s.mHero.mZ, s.mHeroDir);
    // The same weapon in every row, so that armour is the one piece of gear that varies.
    mPlayer->ChangeWeapon(WeaponId::ID::LONGSWORD, 1, 0);
    mPlayer->ChangeArmor(ArmorOfElement(s.mArmor), 1, 0);
    // An assertion, not an expectation: with another element on the hero, the attack expected
    // below would prove nothing.
    ASSERT_EQ(mPlayer->GetData().mArmorParam->mElemental, s.mArmor);
    // The acting monster is put down as a boss in every row, ordinary kinds included, at the row's
    // level.
    Monster* monster = PutKind(kind, 5, 5, D::LEFT, s.mLevel, true);
    // Blockers are ordinary lookers at the default level. They get no turn of their own, since the
    // AI is called for the acting monster alone, so they hold their cells.
    for (const Cell& blocker : s.mBlockers) {
        PutKind(KindWith(AI::LOOKER), blocker.mX, blocker.mZ, D::LEFT);
    }
    // Written after the monster is created, so it replaces whatever value the counter starts with.
    monster->AI_VALUE_INT1 = s.mCounter;

    // Seeding just before the turn makes each row repeat the same draws, whichever tests ran
    // earlier. Rows with several accepted facings still list them all, so they do not depend on
    // this seed.
    SeedFreeDraws(7);
    if (direct) {
        // The flag is true for the left-hand side and false for the right, the only two behaviours
        // that get here.
        mManager->MONSTER_AI->DoLoiteringTurnAction(*monster, s.mAi == AI::LOITERING_L);
    } else {
        mManager->MONSTER_AI->DoTurnAction(*monster);
    }

    if (s.mAttack == NO_ATTACK) {
        EXPECT_TRUE(mAttacks.empty());
    } else {
        // Exactly one attack is allowed, so a charge followed by a bite must be recorded once. The
        // assertion also guards the indexing below.
        ASSERT_EQ(mAttacks.size(), 1u);
        EXPECT_EQ(mAttacks[0].mAttacker, monster);
        EXPECT_EQ(mAttacks[0].mAttack, s.mAttack);
        // A floor prepares the effects of the attacks its behaviours name.
        if (s.mAttack != NORMAL) {
            // A normal attack is recorded for a null parameter and has no entry to look up. For a
            // special one, such as MAGICLIGHT from anubis, the behaviour's own list must contain
            // it.
            const std::vector<K> specials = MonsterAi::SpecialAttacksOf(s.mAi);
            EXPECT_NE(std::find(specials.begin(), specials.end(), s.mAttack), specials.end())
                << "an attack its floor does not prepare";
        }
    }
    const GridPositionData& pos = monster->GetGridPosition();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Cell{pos.mPosX, pos.mPosZ}), s.mEnd);
    // Passes if the final facing is any one of the listed ones. With a single entry it is an exact
    // match.
    EXPECT_NE(std::find(s.mEndDirs.begin(), s.mEndDirs.end(), pos.mDirection), s.mEndDirs.end())
        << "facing " << static_cast<int>(pos.mDirection);
    // For example, a left loiterer starting at 1 takes the opening and must end at 0, and clione
    // starting at 2 must end at 1.
    if (s.mEndCounter != ANY) {
        EXPECT_EQ(monster->AI_VALUE_INT1, s.mEndCounter);
    }
}

// Makes one test per row, named after the row, so a single situation can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Situations, MonsterAiSituationTest, ::testing::ValuesIn(SITUATIONS),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                             std::string name = info.param.mName;
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names. "clione off the hero's lines travels" becomes
                             // "clione_off_the_hero_s_lines_travels".
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     // isalnum is undefined for negative values, which a plain
                                     // char can hold, hence the cast.
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });
