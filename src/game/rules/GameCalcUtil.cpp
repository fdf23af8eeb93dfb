/*
 * Turns levels, percentages and the decimal digits of an eigenvalue into combat numbers: weapon
 * power, armour guard, attack choices, amplifiers and damage. Weapons and armour share the
 * file-local helpers for level scaling and digit bonuses, so a change there moves both sides. The
 * steps are kept apart for the caller to combine: PlayerStatusData applies the bonus percentage
 * and the amplifier factor to the base values returned here.
 */
#include "game/rules/GameCalcUtil.h"

#include <algorithm>
#include <cstdint>

#include "game/data/AttacksetMaster.h"
#include "game/frame/RandomManager.h"
#include "game/rules/Eigenvalue.h"

namespace {
// Level 7 at 130 percent gives 910, then 9.1, which rounds to 9. A zero or negative product still
// yields 1.
int LevelPercent(int level, int percent) {
    // Widened so a damaged level from a save cannot overflow the product.
    const auto product = static_cast<int64_t>(level) * percent;
    const int value = GameCalcUtil::Round(static_cast<float>(product) * 0.01f);
    return std::max(value, 1);
}

// The lower of two neighbouring digits sets the bonus, 5 % per step. Digits 0 and 1 serve physical
// values, 2 and 3 magic ones: an eigenvalue ending in 73 gives a physical bonus of 100 + 5 * 3 =
// 115.
int BonusPercent(int eigenvalue, bool magic) {
    const int low = magic ? 2 : 0;
    return 100 +
           5 * std::min(Eigenvalue::Digit(eigenvalue, low), Eigenvalue::Digit(eigenvalue, low + 1));
}

AttackId::ID AttackInSlot(AttacksetId::ID attacksetId, int slot) {
    const AttacksetData& set = AttacksetMaster::GetParam(attacksetId);
    const AttackId::ID slots[] = {set.mAttack0, set.mAttack1, set.mAttack2, set.mAttack3,
                                  set.mAttack4};
    return slots[std::clamp(slot, 0, 4)];
}

constexpr float MAX_DAMAGE_FLOAT = 2.0e9f;
constexpr int WEAPON_TYPE_NUM = static_cast<int>(WeaponTypeId::ID::DICE) + 1;
}  // namespace

int GameCalcUtil::CalcWeaponPowerValue(const WeaponParamData& weaponParam, int weaponLevel,
                                       bool magic) {
    return LevelPercent(weaponLevel, magic ? weaponParam.mMagicPower : weaponParam.mPhysicalPower);
}

int GameCalcUtil::GetWeaponBonusValue(int eigenvalue, bool magic) {
    return BonusPercent(eigenvalue, magic);
}

int GameCalcUtil::GetWeaponAttacksetNo(int eigenvalue) {
    const int d6 = Eigenvalue::Digit(eigenvalue, 6);
    // Digits 0 to 5 give 0, 6 to 8 give 1 and 9 gives 2.
    if (d6 < 6) {
        return 0;
    }
    return d6 > 8 ? 2 : 1;
}

AttackId::ID GameCalcUtil::GetWeaponNormalAttack(AttacksetId::ID attacksetId, int eigenvalue) {
    return AttackInSlot(attacksetId, Eigenvalue::SlotOfDigit(Eigenvalue::Digit(eigenvalue, 4)));
}

AttackId::ID GameCalcUtil::GetWeaponChargeAttack(AttacksetId::ID attacksetId, int eigenvalue) {
    return AttackInSlot(attacksetId, Eigenvalue::SlotOfDigit(Eigenvalue::Digit(eigenvalue, 5)));
}

int GameCalcUtil::CalcArmorGuardValue(const ArmorParamData& armorParam, int armorLevel,
                                      bool magic) {
    return LevelPercent(armorLevel, magic ? armorParam.mMagicGuard : armorParam.mPhysicalGuard);
}

int GameCalcUtil::GetArmorBonusValue(int eigenvalue, bool magic) {
    return BonusPercent(eigenvalue, magic);
}

int GameCalcUtil::GetArmorWeaponAmplifier(WeaponTypeId::ID weaponType,
                                          const ArmorParamData& armorParam, int eigenvalue) {
    const int weaponClass = static_cast<int>(weaponType);
    if (weaponClass < 0 || weaponClass >= WEAPON_TYPE_NUM) {
        return 0;
    }
    // SWORD reads the millions digit of the ratio, DICE the ones digit.
    const int position = WEAPON_TYPE_NUM - 1 - weaponClass;
    int amplifier = Eigenvalue::Digit(armorParam.mWeaponRatio, position);
    // Eigenvalue digits 4 to 6 each add one step when they equal the class position. With a ratio
    // digit of 4 and eigenvalue digits 6, 6 and 1, SWORD at position 6 gets 4 + 2 = 6, which is a
    // factor of 1.1.
    for (int digit = 4; digit <= 6; ++digit) {
        if (Eigenvalue::Digit(eigenvalue, digit) == position) {
            ++amplifier;
        }
    }
    return amplifier;
}

float GameCalcUtil::GetAmplifierFactor(int amplifier) {
    return static_cast<float>(amplifier - 4) * 0.05f + 1.0f;
}

int GameCalcUtil::CalcDamageValue(int atkPower, ElementalId::ID atkElemental, int dmgGuard,
                                  ElementalId::ID dmgElemental) {
    float factor = 1.0f;
    if (ElementalId::IsWeak(atkElemental, dmgElemental)) {
        factor = 1.2f;
    } else if (ElementalId::IsWeak(dmgElemental, atkElemental)) {
        factor = 0.8f;
    }
    // Damage is five times the attack power, scaled by the attack's share of attack plus guard.
    // Power 10 against guard 10 gives 50 * 50 / 100 = 25, or 30 with the 1.2 factor.
    const int64_t attack = 5 * static_cast<int64_t>(atkPower);
    const int64_t guard = 5 * static_cast<int64_t>(dmgGuard);
    // Keeps a zero or negative sum out of the division below; two zero powers still deal 1.
    if (attack + guard <= 0) {
        return 1;
    }
    const float a = static_cast<float>(attack);
    const float share = a / static_cast<float>(attack + guard);
    const float product = a * share;
    // Out-of-range powers from damaged data must not overflow the conversion.
    return std::max(Round(std::min(product * factor, MAX_DAMAGE_FLOAT)), 1);
}

// With an interval of 5, base levels 1 to 5 show as 1 and level 6 shows as 2.
int GameCalcUtil::CalcRingPrintLevel(int baseLevel, int levelInterval) {
    if (baseLevel < 2) {
        return 1;
    }
    // An interval below 1 would divide by zero; every table row has at least 1.
    return (baseLevel - 1) / std::max(levelInterval, 1) + 1;
}

FloorTypeId::ID GameCalcUtil::GetRandomFloorType(int seed, int floorNum) {
    // Seeds wrap around instead of overflowing.
    const auto mixed =
        static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(floorNum));
    // Only the sum of seed and floor counts, so seed 10 on floor 3 and seed 11 on floor 2 draw the
    // same type. Starting at PLAIN leaves ZERO out.
    return static_cast<FloorTypeId::ID>(RandomManager::Instance().GetIntRandBySeed(
        static_cast<int>(FloorTypeId::ID::PLAIN), static_cast<int>(FloorTypeId::ID::NUM), mixed));
}

// The sign is not counted and 0 has one digit, so -120 gives 3. Widening before the negation keeps
// the lowest int from overflowing.
int GameCalcUtil::CalcDigit(int value) {
    // Counted exactly: a single-precision log10 miscounts values just below a power of ten.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}
