/*
 * Pins the arithmetic behind equipment and combat: raw power and guard from level, the bonuses and
 * attacks encoded in an eigenvalue, the armour's amplifier for a weapon class, and damage. The
 * functions take plain values or parameter rows, so each case stands alone. An eigenvalue is read
 * digit by digit, with d0 as the units digit, and different digits steer different properties.
 * Many cases sit on a rounding edge or a limit, where a change in formula or precision shows
 * first.
 */
#include <gtest/gtest.h>

#include "game/data/ArmorParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/rules/GameCalcUtil.h"

namespace {
using E = ElementalId::ID;
using K = AttackId::ID;
}  // namespace

TEST(GameCalcUtil, LongswordAtLevelTenWithEigenvalueZero) {
    const auto& sword = WeaponParamMaster::GetParam(WeaponId::ID::LONGSWORD);
    EXPECT_EQ(GameCalcUtil::CalcWeaponPowerValue(sword, 10, false), 11);
    // The flag means different things from call to call. Here true asks for the magic value, while
    // in GetAttacksetId it asks for the charge attack's set instead of the normal one.
    EXPECT_EQ(GameCalcUtil::CalcWeaponPowerValue(sword, 10, true), 9);
    EXPECT_EQ(GameCalcUtil::GetWeaponBonusValue(0, false), 100);
    EXPECT_EQ(GameCalcUtil::GetWeaponBonusValue(0, true), 100);
    const int pair = GameCalcUtil::GetWeaponAttacksetNo(0);
    EXPECT_EQ(pair, 0);
    EXPECT_EQ(sword.GetAttacksetId(pair, false), AttacksetId::ID::ONLY_SLASHNORMAL);
    EXPECT_EQ(sword.GetAttacksetId(pair, true), AttacksetId::ID::MAGICBLADE3);
    EXPECT_EQ(GameCalcUtil::GetWeaponNormalAttack(AttacksetId::ID::ONLY_SLASHNORMAL, 0),
              K::SLASHNORMAL);
    EXPECT_EQ(GameCalcUtil::GetWeaponChargeAttack(AttacksetId::ID::MAGICBLADE3, 0), K::HEATBLADE);
}

TEST(GameCalcUtil, RawValuesRoundHalfUpAndNeverFallBelowOne) {
    const auto& sword = WeaponParamMaster::GetParam(WeaponId::ID::LONGSWORD);  // 110 / 90
    EXPECT_EQ(GameCalcUtil::CalcWeaponPowerValue(sword, 1, false), 1);         // 1.1
    EXPECT_EQ(GameCalcUtil::CalcWeaponPowerValue(sword, 5, false), 6);         // 5.5 rounds up
    EXPECT_EQ(GameCalcUtil::CalcWeaponPowerValue(sword, 0, false), 1);         // 0 is raised to 1
    EXPECT_EQ(GameCalcUtil::CalcWeaponPowerValue(sword, -4, true), 1);
    const auto& robe = ArmorParamMaster::GetParam(ArmorId::ID::MAGICROBE);  // 70 / 140
    EXPECT_EQ(GameCalcUtil::CalcArmorGuardValue(robe, 3, false), 2);        // 2.1
    EXPECT_EQ(GameCalcUtil::CalcArmorGuardValue(robe, 3, true), 4);         // 4.2
    // 99999 * 1.4 = 139998.6 rounds to 139999, so no cap is applied at this stage. Callers that
    // need a limit must apply it themselves.
    EXPECT_EQ(GameCalcUtil::CalcArmorGuardValue(robe, 99999, true), 139999);
}

TEST(GameCalcUtil, EigenvalueDigits) {
    const int e = 987654321;
    EXPECT_EQ(GameCalcUtil::GetWeaponBonusValue(e, false), 105);
    EXPECT_EQ(GameCalcUtil::GetWeaponBonusValue(e, true), 115);
    EXPECT_EQ(GameCalcUtil::GetArmorBonusValue(e, false), 105);
    EXPECT_EQ(GameCalcUtil::GetArmorBonusValue(e, true), 115);
    EXPECT_EQ(GameCalcUtil::GetWeaponAttacksetNo(e), 1);
    // MAGIC5 has a different attack in every slot: slot 2 by d4 = 5, slot 3 by d5 = 6.
    EXPECT_EQ(GameCalcUtil::GetWeaponNormalAttack(AttacksetId::ID::MAGIC5, e), K::MAGICEARTH);
    EXPECT_EQ(GameCalcUtil::GetWeaponChargeAttack(AttacksetId::ID::MAGIC5, e), K::MAGICLIGHT);
    // 99 fills only the two lowest digits and lifts the physical bonus to 145. 9900 fills only the
    // next two and does the same for the magic bonus.
    EXPECT_EQ(GameCalcUtil::GetWeaponBonusValue(99, false), 145);
    EXPECT_EQ(GameCalcUtil::GetWeaponBonusValue(9900, true), 145);

    struct Band {
        int mDigit;
        int mPair;
        K mSlotAttack;
    };
    // The attack slots fit the digit divided by two, so 5 gives slot 2 and 9 gives slot 4. The
    // attack set pair is split unevenly instead: the digits tested up to 5 give pair 0, 6 to 8
    // give pair 1, and 9 gives pair 2.
    const Band bands[] = {{0, 0, K::MAGICFIRE},  {1, 0, K::MAGICFIRE},  {2, 0, K::MAGICWATER},
                          {5, 0, K::MAGICEARTH}, {6, 1, K::MAGICLIGHT}, {7, 1, K::MAGICLIGHT},
                          {8, 1, K::MAGICDARK},  {9, 2, K::MAGICDARK}};
    for (const auto& band : bands) {
        // The multipliers place the digit: 1000000 puts it in d6 for the pair, 10000 in d4 for the
        // normal attack and 100000 in d5 for the charge attack.
        EXPECT_EQ(GameCalcUtil::GetWeaponAttacksetNo(band.mDigit * 1000000), band.mPair)
            << band.mDigit;
        EXPECT_EQ(GameCalcUtil::GetWeaponNormalAttack(AttacksetId::ID::MAGIC5, band.mDigit * 10000),
                  band.mSlotAttack);
        EXPECT_EQ(
            GameCalcUtil::GetWeaponChargeAttack(AttacksetId::ID::MAGIC5, band.mDigit * 100000),
            band.mSlotAttack);
    }
}

TEST(GameCalcUtil, ArmorAmplifier) {
    ArmorParamData armor = ArmorParamMaster::GetParam(ArmorId::ID::HEROARMOR);
    // The amplifiers below are worked out from the digits of this ratio, so the test stops here if
    // the armour's data has changed.
    ASSERT_EQ(armor.mWeaponRatio, 6355323);
    using T = WeaponTypeId::ID;
    struct Case {
        T mType;
        int mEigenvalue;
        int mAmplifier;
        float mFactor;
    };
    // The cases fit one digit of the ratio per weapon type, plus one for each of d6, d5 and d4
    // that equals that digit's place. SWORD reads the 6 at place 6, so 6660000 adds three and
    // gives 9. DICE reads the 3 at place 0, and an eigenvalue of 0 matches three times, giving 6.
    const Case cases[] = {
        {T::SWORD, 0, 6, 1.1f},
        {T::KNIFE, 0, 3, 0.95f},
        {T::DICE, 0, 6, 1.1f},
        {T::SWORD, 6660000, 9, 1.25f},
        {T::HAMMER, 4000000, 6, 1.1f},  // one match of d6 = 4 adds
                                        // one
        {T::WAND, 1010000, 4, 1.0f},    // wand digit 2, d6 and d4 match, d5 does not
    };
    for (const auto& c : cases) {
        const int amplifier = GameCalcUtil::GetArmorWeaponAmplifier(c.mType, armor, c.mEigenvalue);
        EXPECT_EQ(amplifier, c.mAmplifier) << static_cast<int>(c.mType) << " " << c.mEigenvalue;
        EXPECT_FLOAT_EQ(GameCalcUtil::GetAmplifierFactor(amplifier), c.mFactor);
    }
    EXPECT_EQ(GameCalcUtil::GetArmorWeaponAmplifier(static_cast<T>(7), armor, 0), 0);
    EXPECT_EQ(GameCalcUtil::GetArmorWeaponAmplifier(static_cast<T>(-1), armor, 0), 0);
    // An amplifier of 4 is neutral and each step away from it is worth 0.05, so 7 gives 1.15 and 1
    // gives 0.85.
    EXPECT_FLOAT_EQ(GameCalcUtil::GetAmplifierFactor(4), 1.0f);
    EXPECT_FLOAT_EQ(GameCalcUtil::GetAmplifierFactor(7), 1.15f);
    EXPECT_FLOAT_EQ(GameCalcUtil::GetAmplifierFactor(1), 0.85f);
}

TEST(GameCalcUtil, Damage) {
    struct Case {
        int mAttack;
        E mAttackElement;
        int mGuard;
        E mGuardElement;
        int mDamage;
    };
    // The results fit 5 * attack * attack / (attack + guard), times 1.2 against a weak element and
    // 0.8 when the roles are reversed. For 7 against 3 that is 5 * 49 / 10 = 24.5. LIGHT and DARK
    // are weak to each other, and both directions get the full 1.2 with no reduction. Damage is at
    // least 1, even when attack and guard are both 0 and the division would have nothing to divide
    // by.
    const Case cases[] = {
        {100, E::FIRE, 100, E::EARTH, 300},
        {100, E::EARTH, 100, E::FIRE, 200},
        {100, E::NORMAL, 100, E::NORMAL, 250},
        {100, E::NORMAL, 0, E::NORMAL, 500},
        {0, E::NORMAL, 0, E::NORMAL, 1},
        {0, E::FIRE, 100, E::EARTH, 1},
        {1, E::NORMAL, 1000, E::NORMAL, 1},
        {100, E::FIRE, 100, E::FIRE, 250},
        {100, E::LIGHT, 100, E::DARK, 300},
        {100, E::DARK, 100, E::LIGHT, 300},
        {100, E::NORMAL, 100, E::DARK, 250},
        {7, E::NORMAL, 3, E::NORMAL, 25},  // 24.5 rounds up
        {99999, E::WATER, 99999, E::FIRE, 299997},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            GameCalcUtil::CalcDamageValue(c.mAttack, c.mAttackElement, c.mGuard, c.mGuardElement),
            c.mDamage)
            << c.mAttack << " vs " << c.mGuard;
    }
}

TEST(GameCalcUtil, DamageRoundsInSinglePrecision) {
    // Both land next to a half: double arithmetic would give 2 and 25.
    EXPECT_EQ(GameCalcUtil::CalcDamageValue(5, E::FIRE, 55, E::EARTH), 3);
    // 5 * 441 / 72 * 0.8 is 24.5 on paper, so the order and the type of the float operations
    // decide the result. Rearranging the formula can break this case.
    EXPECT_EQ(GameCalcUtil::CalcDamageValue(21, E::FIRE, 51, E::WATER), 24);
}

TEST(ElementalIdWeakness, ExactlyFivePairs) {
    int weak = 0;
    // The loops cover 49 pairs with the attacker first and the defender second. Five hits in total
    // plus the five pairs named below prove that the other 44 are not weak.
    for (int a = 0; a <= 6; ++a) {
        for (int d = 0; d <= 6; ++d) {
            weak += ElementalId::IsWeak(static_cast<E>(a), static_cast<E>(d)) ? 1 : 0;
        }
    }
    EXPECT_EQ(weak, 5);
    EXPECT_TRUE(ElementalId::IsWeak(E::FIRE, E::EARTH));
    EXPECT_TRUE(ElementalId::IsWeak(E::WATER, E::FIRE));
    EXPECT_TRUE(ElementalId::IsWeak(E::EARTH, E::WATER));
    EXPECT_TRUE(ElementalId::IsWeak(E::LIGHT, E::DARK));
    EXPECT_TRUE(ElementalId::IsWeak(E::DARK, E::LIGHT));
    EXPECT_FALSE(ElementalId::IsWeak(E::EARTH, E::FIRE));
}

TEST(GameCalcUtil, SmallFunctions) {
    // The shown level is the level divided by the step and rounded up, so 4 with step 3 gives 2.
    // It is never below 1 here, and a step of 0 returns the level itself instead of dividing.
    const std::pair<std::pair<int, int>, int> ringLevels[] = {
        {{1, 3}, 1}, {{3, 3}, 1},     {{4, 3}, 2}, {{29997, 3}, 9999},
        {{0, 2}, 1}, {{900, 100}, 9}, {{5, 0}, 5}};
    for (const auto& [args, shown] : ringLevels) {
        EXPECT_EQ(GameCalcUtil::CalcRingPrintLevel(args.first, args.second), shown)
            << args.first << "/" << args.second;
    }
    // The sign is not counted and 0 has one digit. The last value is the smallest int, which has
    // no positive int counterpart, so a plain negation before counting would overflow.
    const std::pair<int, int> digits[] = {{0, 1},  {-45, 2},   {12345, 5},   {9, 1},
                                          {10, 2}, {99999, 5}, {9999999, 7}, {-2147483647 - 1, 10}};
    for (const auto& [value, count] : digits) {
        EXPECT_EQ(GameCalcUtil::CalcDigit(value), count) << value;
    }
}

TEST(GameCalcUtil, RandomFloorTypeIsSeededByTheSum) {
    for (int seed = 0; seed < 200; ++seed) {
        const auto type = GameCalcUtil::GetRandomFloorType(seed, 3);
        EXPECT_GE(static_cast<int>(type), static_cast<int>(FloorTypeId::ID::PLAIN));
        EXPECT_LE(static_cast<int>(type), static_cast<int>(FloorTypeId::ID::LUCIFER));
        EXPECT_EQ(type, GameCalcUtil::GetRandomFloorType(seed + 1, 2));
    }
    // The largest int plus 1 must wrap to the smallest int, giving both calls the same seed. A
    // plain signed addition would be undefined here.
    EXPECT_EQ(GameCalcUtil::GetRandomFloorType(2147483647, 1),
              GameCalcUtil::GetRandomFloorType(-2147483647 - 1, 0));
}
