/*
 * Pins the numbers behind the id enums. The first test fixes list sizes and chosen entries, many
 * of them where one group ends and the next begins. The second checks that adding an element to a
 * NORMAL attack gives the matching elemental attack, which the attack table test also builds on.
 */
#include <gtest/gtest.h>

#include "game/ids/ArmorId.h"
#include "game/ids/AttackId.h"
#include "game/ids/AttacksetId.h"
#include "game/ids/BuildingId.h"
#include "game/ids/DungeonId.h"
#include "game/ids/EffectId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/ItemId.h"
#include "game/ids/MonsterAiId.h"
#include "game/ids/MonsterId.h"
#include "game/ids/RingId.h"
#include "game/ids/SoundId.h"
#include "game/ids/WeaponId.h"
#include "game/ids/WeaponTypeId.h"

namespace {
template <typename E>
constexpr int N(E e) {
    // Turns an id of one enum or another into int, so that ids from different lists fit into one
    // table and can be added together.
    return static_cast<int>(e);
}
}  // namespace

// Save files store these numbers; a shifted list would silently change every save.
TEST(IdNumbers, CountsAndBlockBoundaries) {
    struct Case {
        const char* mWhat;
        int mActual;
        int mExpected;
    };
    // The pinned entries work as markers. A monster inserted among the earth ones leaves
    // GREENSLIME at 78 but pushes HARPY from 108 to 109, CHAMELEON to 163 and NUM to 171, so the
    // rows that fail show where the list moved. Where a last entry is given, NUM is one more:
    // SKULL is 160 and the weapon NUM 161.
    const Case cases[] = {
        {"WeaponId NUM", N(WeaponId::ID::NUM), 161},
        {"WeaponId 72", N(WeaponId::ID::SPEAR), 72},
        {"WeaponId first sword", N(WeaponId::ID::LONGSWORD), 1},
        {"WeaponId first knife", N(WeaponId::ID::KNIFE), 28},
        {"WeaponId first hammer", N(WeaponId::ID::HAMMER), 52},
        {"WeaponId first bow", N(WeaponId::ID::BOW), 101},
        {"WeaponId first wand", N(WeaponId::ID::STAFF), 116},
        {"WeaponId first dice", N(WeaponId::ID::DICE), 133},
        {"WeaponId last", N(WeaponId::ID::SKULL), 160},
        {"ArmorId NUM", N(ArmorId::ID::NUM), 88},
        {"ArmorId last", N(ArmorId::ID::DEVILMAN), 87},
        {"MonsterId NUM", N(MonsterId::ID::NUM), 170},
        {"MonsterId 169", N(MonsterId::ID::LUCIFER), 169},
        {"MonsterId first fire", N(MonsterId::ID::HEATSLIME), 25},
        {"MonsterId first water", N(MonsterId::ID::SLIME), 50},
        {"MonsterId first earth", N(MonsterId::ID::GREENSLIME), 78},
        {"MonsterId first light", N(MonsterId::ID::HARPY), 108},
        {"MonsterId first dark", N(MonsterId::ID::BAT), 131},
        {"MonsterId roadrunner", N(MonsterId::ID::ROADRUNNER), 159},
        {"MonsterId first boss", N(MonsterId::ID::CHAMELEON), 162},
        {"AttackId NUM", N(AttackId::ID::NUM), 53},
        {"AttackId SPEARNORMAL", N(AttackId::ID::SPEARNORMAL), 19},
        {"AttackId SHOCKWAVEDARK", N(AttackId::ID::SHOCKWAVEDARK), 42},
        {"AttackId MAGICFIRE", N(AttackId::ID::MAGICFIRE), 43},
        {"AttackId HEATBLADE", N(AttackId::ID::HEATBLADE), 48},
        {"AttacksetId NUM", N(AttacksetId::ID::NUM), 33},
        {"EffectId WILDERNESS", N(EffectId::ID::WILDERNESS), 36},
        {"EffectId POISON", N(EffectId::ID::POISON), 30},
        {"SoundId NUM", N(SoundId::ID::NUM), 35},
        {"SoundId BGM_TITLE", N(SoundId::ID::BGM_TITLE), 30},
        {"RingId NUM", N(RingId::ID::NUM), 20},
        {"DungeonId NUM", N(DungeonId::ID::NUM), 11},
        {"BuildingId ENDLESS", N(BuildingId::ID::ENDLESS), 10},
        {"ItemId NUM", N(ItemId::ID::NUM), 11},
        {"MonsterAiId BOSS_LUCIFER", N(MonsterAiId::ID::BOSS_LUCIFER), 18},
        {"WeaponTypeId DICE", N(WeaponTypeId::ID::DICE), 6},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ lets the loop go on after a failure, so one run shows all the rows that moved.
        // mWhat is needed because the expression text is the same for each of them.
        EXPECT_EQ(c.mActual, c.mExpected) << c.mWhat;
    }
}

// The sum works because each of these attack kinds lists its variants in the order of ElementalId,
// starting with NORMAL. It does not carry over to the magic and blade attacks, which start at FIRE
// with MAGICFIRE at 43 and HEATBLADE at 48, five ids apart.
TEST(IdNumbers, AttackKindPlusElementIsTheElementalVariant) {
    EXPECT_EQ(N(AttackId::ID::SLASHNORMAL) + N(ElementalId::ID::FIRE), N(AttackId::ID::SLASHFIRE));
    EXPECT_EQ(N(AttackId::ID::BLOWNORMAL) + N(ElementalId::ID::WATER), N(AttackId::ID::BLOWWATER));
    EXPECT_EQ(N(AttackId::ID::ARROWNORMAL) + N(ElementalId::ID::LIGHT),
              N(AttackId::ID::ARROWLIGHT));
    // This is the last run with a NORMAL entry. It ends at 42, right before MAGICFIRE at 43.
    EXPECT_EQ(N(AttackId::ID::SHOCKWAVENORMAL) + N(ElementalId::ID::DARK),
              N(AttackId::ID::SHOCKWAVEDARK));
}
