/*
 * Checks how worn equipment becomes the numbers used in a fight. ChangeWeapon, ChangeArmor and
 * ChangeRing store parameter rows, totals and effects, and the Get...TotalValue calls combine them
 * on demand with the armour's amplifier for the current weapon class and the ring's flat bonus.
 * Because the combination happens late, pieces can be changed in any order. RingStatusData is also
 * tested alone, including unknown rings and huge levels.
 */
#include <gtest/gtest.h>

#include "game/rules/PlayerStatusData.h"

namespace {
using K = AttackId::ID;
using E = ElementalId::ID;
}  // namespace

TEST(PlayerStatusData, FreshStatus) {
    const PlayerStatusData status;
    EXPECT_EQ(status.GetWeaponLevel(), 1);
    EXPECT_EQ(status.GetArmorLevel(), 1);
    EXPECT_EQ(status.mPhysicalPowerTotalValue, 1);
    EXPECT_EQ(status.mMagicGuardTotalValue, 1);
    for (float factor : status.mAmplifierMap) {
        EXPECT_EQ(factor, 1.0f);
    }
    // The parameter pointers lead to the ZERO rows from the start, so they can be followed before
    // anything is equipped.
    EXPECT_EQ(status.mRingData.mRingParam->mRingId, RingId::ID::ZERO);
    EXPECT_EQ(status.mRingData.mLevel, 1);
    EXPECT_EQ(status.mRingData.mCoinGoldValue, 1);
    EXPECT_EQ(status.mWeaponParam->mWeaponId, WeaponId::ID::ZERO);
}

TEST(PlayerStatusData, LongswordAttacks) {
    PlayerStatusData status;
    status.ChangeWeapon(WeaponId::ID::LONGSWORD, 10, 0);
    EXPECT_EQ(status.GetWeaponLevel(), 10);
    EXPECT_EQ(status.mPhysicalPowerTotalValue, 11);
    EXPECT_EQ(status.mMagicPowerTotalValue, 9);
    // With no armour or ring the factor is 1 and the bonus 0, so the getters return the stored
    // totals unchanged.
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 11);
    EXPECT_EQ(status.GetMagicPowerTotalValue(), 9);
    EXPECT_EQ(status.mNormalAttackParam->mAttackId, K::SLASHNORMAL);
    EXPECT_EQ(status.mChargeAttackParam->mAttackId, K::HEATBLADE);
}

TEST(PlayerStatusData, DamagedHugeLevelsSaturateInsteadOfOverflowing) {
    PlayerStatusData status;
    status.ChangeRing(RingId::ID::BRAVERING, 99999);
    // 110 percent of the largest int does not fit an int, so the level or the product must be
    // bounded before the result is stored. The getters then still have to hold the limit once the
    // ring's bonus is added.
    status.ChangeWeapon(WeaponId::ID::LONGSWORD, 2147483647, 0);
    status.ChangeArmor(ArmorId::ID::ZERO, 2147483647, 0);
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 99999);
    EXPECT_EQ(status.GetMagicPowerTotalValue(), 99999);
    EXPECT_EQ(status.mPhysicalGuardTotalValue, 99999);
    EXPECT_EQ(status.mMagicGuardTotalValue, 99999);
}

TEST(PlayerStatusData, ElementalWeaponsColourTheirPhysicalAttacks) {
    struct Case {
        K mAttack;
        E mWeapon;
        K mResult;
    };
    // Only attacks of the NORMAL kind take the weapon's element, and ARROWNORMAL stays as it is
    // even so. Attacks that already have an element, such as SLASHFIRE or HEATBLADE, keep it, and
    // an element outside the real ones changes nothing.
    const Case cases[] = {
        {K::SPEARNORMAL, E::FIRE, K::SPEARFIRE},
        {K::ARROWNORMAL, E::FIRE, K::ARROWNORMAL},
        {K::SLASHNORMAL, E::DARK, K::SLASHDARK},
        {K::STINGNORMAL, E::WATER, K::STINGWATER},
        {K::BLOWNORMAL, E::LIGHT, K::BLOWLIGHT},
        {K::SHOTNORMAL, E::EARTH, K::SHOTEARTH},
        {K::SHOCKWAVENORMAL, E::WATER, K::SHOCKWAVEWATER},
        {K::SLASHNORMAL, E::NORMAL, K::SLASHNORMAL},
        {K::SLASHFIRE, E::WATER, K::SLASHFIRE},
        {K::MAGICFIRE, E::DARK, K::MAGICFIRE},
        {K::HEATBLADE, E::WATER, K::HEATBLADE},
        {K::SLASHNORMAL, E::NUM, K::SLASHNORMAL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerStatusData::ChangeElementalAttack(c.mAttack, c.mWeapon), c.mResult)
            << static_cast<int>(c.mAttack) << " with " << static_cast<int>(c.mWeapon);
    }
    // A fire spear really swings SPEARFIRE: HEATLANCE pair 1 is ONLY_STINGNORMAL /
    // ONLY_SPEARNORMAL.
    PlayerStatusData status;
    status.ChangeWeapon(WeaponId::ID::HEATLANCE, 5, 0);
    EXPECT_EQ(status.mNormalAttackParam->mAttackId, K::STINGFIRE);
    EXPECT_EQ(status.mChargeAttackParam->mAttackId, K::SPEARFIRE);
}

TEST(PlayerStatusData, ArmourAmplifiesTheCurrentWeaponClass) {
    PlayerStatusData status;
    status.ChangeWeapon(WeaponId::ID::LONGSWORD, 100, 0);  // 110 physical, 90 magic
    status.ChangeArmor(ArmorId::ID::HEROARMOR, 10, 0);     // sword digit 6 -> 1.1
    EXPECT_FLOAT_EQ(status.mAmplifierMap[static_cast<int>(WeaponTypeId::ID::SWORD)], 1.1f);
    EXPECT_FLOAT_EQ(status.mAmplifierMap[static_cast<int>(WeaponTypeId::ID::KNIFE)], 0.95f);
    EXPECT_FLOAT_EQ(status.mAmplifierMap[static_cast<int>(WeaponTypeId::ID::DICE)], 1.1f);
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 121);
    EXPECT_EQ(status.GetMagicPowerTotalValue(), 99);
    EXPECT_EQ(status.GetPhysicalGuardTotalValue(), 13);  // 130 % of 10
    EXPECT_EQ(status.GetMagicGuardTotalValue(), 8);
    // A knife under the same armour is weakened.
    status.ChangeWeapon(WeaponId::ID::KNIFE, 100, 0);    // 75 / 75
    // The armour was not put on again: ChangeArmor filled a factor for each weapon class, and the
    // getter looks up the class of the weapon now held.
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 71);  // 75 * 0.95 = 71.25
}

// The eigenvalue bonus goes into the stored totals when the weapon is changed, whereas the
// amplifier and the ring are applied only in the getters.
TEST(PlayerStatusData, BonusPercentAppliesToRawPower) {
    PlayerStatusData status;
    status.ChangeWeapon(WeaponId::ID::LONGSWORD, 100, 987654321);  // bonus 105 / 115
    // 1.05f is a hair below 1.05, so 110 x 1.05 stays under the half: 115.
    EXPECT_EQ(status.mPhysicalPowerTotalValue, 115);
    EXPECT_EQ(status.mMagicPowerTotalValue, 104);  // 90 x 1.15f rounds to 103.5 exactly
}

TEST(PlayerStatusData, CapsComeAfterAmplifierAndRing) {
    PlayerStatusData status;
    status.ChangeWeapon(WeaponId::ID::HAMMER, 80000, 0);  // 150 % -> 120000 physical
    // The stored weapon total may exceed 99999, since only the getter caps it. Capping earlier
    // would turn the later 120000 * 0.85 = 102000 into 99999 * 0.85, about 84999.
    EXPECT_EQ(status.mPhysicalPowerTotalValue, 120000);
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 99999);
    EXPECT_EQ(status.GetMagicPowerTotalValue(), 80000);
    // MAGICROBE's hammer digit 1 gives 0.85: 102000 is still capped, 68000 is not.
    status.ChangeArmor(ArmorId::ID::MAGICROBE, 80000, 0);
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 99999);
    EXPECT_EQ(status.GetMagicPowerTotalValue(), 68000);
    // Guard differs from weapon power in that the stored total is already capped.
    EXPECT_EQ(status.mMagicGuardTotalValue, 99999);  // 112000 capped
    EXPECT_EQ(status.mPhysicalGuardTotalValue, 56000);
    status.ChangeRing(RingId::ID::BRAVERING, 99990);  // +9999 everywhere
    // The ring is added after the factor: 80000 * 0.85 + 9999 = 77999. Adding it first would give
    // about 76499.
    EXPECT_EQ(status.GetMagicPowerTotalValue(), 77999);
    EXPECT_EQ(status.GetPhysicalGuardTotalValue(), 65999);
    EXPECT_EQ(status.GetMagicGuardTotalValue(), 99999);
}

TEST(PlayerStatusData, ArmourBeforeWeaponUsesTheZeroSword) {
    PlayerStatusData status;
    status.ChangeArmor(ArmorId::ID::HEROARMOR, 10, 0);
    // The ZERO weapon has power 1, and 1 * 1.1 rounds back to 1, so the armour's factor leaves no
    // visible trace.
    EXPECT_EQ(status.GetPhysicalPowerTotalValue(), 1);
    EXPECT_EQ(status.GetPhysicalGuardTotalValue(), 13);
}

TEST(RingStatusData, EffectsByRing) {
    struct Case {
        RingId::ID mRing;
        int mLevel;
        // A pointer to member lets one table check different fields. Rings that act on several
        // fields, such as MONKRING and BRAVERING, appear once per field.
        int RingStatusData::*mField;
        int mValue;
    };
    using R = RingStatusData;
    // Several effects grow in steps that are rounded up: POWERRING at level 7 gives 7 / 3, raised
    // to 3, and BRAVERING at 21 gives 21 / 10, also raised to 3. LIFERING gives 5 per level, so 7
    // gives 35. THIEFRING builds on a default of 1, so level 900 gives 1 + 9 = 10.
    const Case cases[] = {
        {RingId::ID::POWERRING, 7, &R::mPhysicalAttackValue, 3},
        {RingId::ID::GUARDRING, 4, &R::mPhysicalGuardValue, 2},
        {RingId::ID::MAGICRING, 1, &R::mMagicAttackValue, 1},
        {RingId::ID::BLESSRING, 10, &R::mMagicGuardValue, 4},
        {RingId::ID::GOLDRING, 11, &R::mCoinGoldValue, 3},
        {RingId::ID::LIFERING, 7, &R::mLifeRecoveryByFloorMove, 35},
        {RingId::ID::STAMINRING, 2, &R::mStaminaRecoveryByFloorMove, 10},
        {RingId::ID::BLOODRING, 3, &R::mLifeRecoveryByKill, 6},
        {RingId::ID::THIEFRING, 900, &R::mDropRatioAddValue, 10},
        {RingId::ID::POISNRING, 5, &R::mPoisonGuard, 6},
        {RingId::ID::WINGRING, 5, &R::mWildernessGuard, 3},
        {RingId::ID::MONKRING, 13, &R::mPhysicalAttackValue, 3},
        {RingId::ID::MONKRING, 13, &R::mPhysicalGuardValue, 3},
        {RingId::ID::SAGERING, 7, &R::mMagicGuardValue, 2},
        {RingId::ID::BRAVERING, 21, &R::mMagicAttackValue, 3},
        {RingId::ID::BRAVERING, 21, &R::mPhysicalGuardValue, 3},
        {RingId::ID::ZERO, 50, &R::mCoinGoldValue, 1},
    };
    for (const auto& c : cases) {
        RingStatusData ring;
        ring.ChangeRing(c.mRing, c.mLevel);
        EXPECT_EQ(ring.*c.mField, c.mValue) << static_cast<int>(c.mRing);
        EXPECT_EQ(ring.mLevel, c.mLevel);
        EXPECT_EQ(ring.mRingParam->mRingId, c.mRing);
    }
    RingStatusData ring;
    ring.ChangeRing(RingId::ID::EARTHRING, 9);
    // 9 / 2 rounded up is 5, and it goes only to the ring's own element.
    EXPECT_EQ(ring.mElementalBonus[static_cast<int>(E::EARTH)], 5);
    EXPECT_EQ(ring.mElementalBonus[static_cast<int>(E::FIRE)], 0);
    EXPECT_EQ(ring.mPhysicalAttackValue, 0);
}

// ChangeRing must restore the defaults before applying the new ring, or the bonuses of the old one
// would remain and add up over changes.
TEST(RingStatusData, ChangingRingsResetsTheOldEffect) {
    RingStatusData ring;
    ring.ChangeRing(RingId::ID::BRAVERING, 9999);
    ring.ChangeRing(RingId::ID::DARKRING, 3);
    EXPECT_EQ(ring.mPhysicalAttackValue, 0);
    EXPECT_EQ(ring.mMagicGuardValue, 0);
    EXPECT_EQ(ring.mElementalBonus[static_cast<int>(E::DARK)], 2);
}

TEST(RingStatusData, UnknownRingKeepsDefaults) {
    // 20 is one past the last ring and -1 lies below the first. The row and effects fall back to
    // ZERO, but the given level is still stored, and the coin and drop values return to 1 rather
    // than 0.
    for (int bad : {20, -1, 1000}) {
        RingStatusData ring;
        ring.ChangeRing(RingId::ID::POWERRING, 100);
        ring.ChangeRing(static_cast<RingId::ID>(bad), 100);
        EXPECT_EQ(ring.mRingParam->mRingId, RingId::ID::ZERO);
        EXPECT_EQ(ring.mPhysicalAttackValue, 0);
        EXPECT_EQ(ring.mCoinGoldValue, 1);
        EXPECT_EQ(ring.mDropRatioAddValue, 1);
        EXPECT_EQ(ring.mLevel, 100);
    }
}

TEST(RingStatusData, DamagedHugeLevelStaysBounded) {
    RingStatusData ring;
    ring.ChangeRing(RingId::ID::LIFERING, 2147483647);
    // The level counts as at most 99999 in the effect, which keeps the product at 499995 instead
    // of overflowing.
    EXPECT_EQ(ring.mLifeRecoveryByFloorMove, 5 * 99999);
}
