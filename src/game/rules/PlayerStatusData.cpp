/*
 * Derives the hero's combat numbers from the worn weapon, armour and ring. Each equip call stores
 * its own row and intermediate values, then recomputes the final totals from what is stored, so
 * changing one piece does not need the others passed in again. Attack depends on all three pieces,
 * because the armour holds a factor for each weapon class, while guard depends on armour and ring
 * only.
 */
#include "game/rules/PlayerStatusData.h"

#include <algorithm>
#include <cstdint>

#include "game/data/ArmorParamMaster.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/rules/GameCalcUtil.h"

namespace {
// A value of 60 with a bonus of 115 becomes 69.
int ApplyBonus(int value, int bonusPercent) {
    return GameCalcUtil::Round(static_cast<float>(value) *
                               (static_cast<float>(bonusPercent) * 0.01f));
}

int CapStatus(int value) {
    return std::min(value, GameConst::MAX_STATUS_VALUE);
}

// Widened: an uncapped power from a damaged level plus a ring must not overflow.
int CapStatus(int value, int ringValue) {
    return static_cast<int>(std::min(static_cast<int64_t>(value) + ringValue,
                                     static_cast<int64_t>(GameConst::MAX_STATUS_VALUE)));
}
}  // namespace

PlayerStatusData::PlayerStatusData()
    : mWeaponParam(&WeaponParamMaster::GetParam(WeaponId::ID::ZERO)),
      mArmorParam(&ArmorParamMaster::GetParam(ArmorId::ID::ZERO)),
      mNormalAttackParam(&AttackParamMaster::GetParam(AttackId::ID::ZERO)),
      mChargeAttackParam(&AttackParamMaster::GetParam(AttackId::ID::ZERO)) {
    // A neutral factor for each class lets a weapon equipped before any armour keep its plain
    // power.
    mAmplifierMap.fill(1.0f);
}

// Both power totals are stored uncapped because the armour factor still has to be applied; the cap
// follows in UpdatePowerTotalValueAndAmplifier.
void PlayerStatusData::ChangeWeapon(WeaponId::ID id, int weaponLevel, int eigenvalue) {
    mWeaponParam = &WeaponParamMaster::GetParam(id);
    mWeaponLevel = weaponLevel;
    mPhysicalPowerTotalValue =
        ApplyBonus(GameCalcUtil::CalcWeaponPowerValue(*mWeaponParam, weaponLevel, false),
                   GameCalcUtil::GetWeaponBonusValue(eigenvalue, false));
    mMagicPowerTotalValue =
        ApplyBonus(GameCalcUtil::CalcWeaponPowerValue(*mWeaponParam, weaponLevel, true),
                   GameCalcUtil::GetWeaponBonusValue(eigenvalue, true));
    const int pairNo = GameCalcUtil::GetWeaponAttacksetNo(eigenvalue);
    const AttacksetId::ID normalSet = mWeaponParam->GetAttacksetId(pairNo, false);
    const AttacksetId::ID chargeSet = mWeaponParam->GetAttacksetId(pairNo, true);
    // The element is worked into the attack id before the lookup, so the parameters are those of
    // the elemental attack.
    mNormalAttackParam = &AttackParamMaster::GetParam(ChangeElementalAttack(
        GameCalcUtil::GetWeaponNormalAttack(normalSet, eigenvalue), mWeaponParam->mElemental));
    mChargeAttackParam = &AttackParamMaster::GetParam(ChangeElementalAttack(
        GameCalcUtil::GetWeaponChargeAttack(chargeSet, eigenvalue), mWeaponParam->mElemental));
    UpdatePowerTotalValueAndAmplifier();
}

void PlayerStatusData::ChangeArmor(ArmorId::ID id, int armorLevel, int eigenvalue) {
    mArmorParam = &ArmorParamMaster::GetParam(id);
    mArmorLevel = armorLevel;
    // Capped here already, so that the ring's value is later added to a bounded number; that sum
    // is capped once more.
    mPhysicalGuardTotalValue =
        CapStatus(ApplyBonus(GameCalcUtil::CalcArmorGuardValue(*mArmorParam, armorLevel, false),
                             GameCalcUtil::GetArmorBonusValue(eigenvalue, false)));
    mMagicGuardTotalValue =
        CapStatus(ApplyBonus(GameCalcUtil::CalcArmorGuardValue(*mArmorParam, armorLevel, true),
                             GameCalcUtil::GetArmorBonusValue(eigenvalue, true)));
    // Every class gets its factor, not just that of the weapon in hand, so a later weapon change
    // needs no more than a lookup.
    for (int weaponClass = 0; weaponClass < WEAPON_TYPE_NUM; ++weaponClass) {
        mAmplifierMap[weaponClass] =
            GameCalcUtil::GetAmplifierFactor(GameCalcUtil::GetArmorWeaponAmplifier(
                static_cast<WeaponTypeId::ID>(weaponClass), *mArmorParam, eigenvalue));
    }
    // New armour moves the attack side as well, through the map just filled.
    UpdatePowerTotalValueAndAmplifier();
    UpdateGuardTotalValueAndAmplifier();
}

void PlayerStatusData::ChangeRing(RingId::ID id, int ringLevel) {
    // The ring's values must be replaced before the two updates read them.
    mRingData.ChangeRing(id, ringLevel);
    UpdatePowerTotalValueAndAmplifier();
    UpdateGuardTotalValueAndAmplifier();
}

// The armour factor scales the weapon's power first, and the ring's flat value is added
// afterwards, unscaled: 100 at factor 1.1 with a ring value of 7 gives 117. A weapon class outside
// the map counts as factor 1.0.
void PlayerStatusData::UpdatePowerTotalValueAndAmplifier() {
    const auto weaponClass = static_cast<size_t>(mWeaponParam->mWeaponType);
    const float factor = weaponClass < mAmplifierMap.size() ? mAmplifierMap[weaponClass] : 1.0f;
    mPhysicalPowerTotalValueAndAmplifier =
        CapStatus(GameCalcUtil::Round(static_cast<float>(mPhysicalPowerTotalValue) * factor),
                  mRingData.mPhysicalAttackValue);
    mMagicPowerTotalValueAndAmplifier =
        CapStatus(GameCalcUtil::Round(static_cast<float>(mMagicPowerTotalValue) * factor),
                  mRingData.mMagicAttackValue);
}

void PlayerStatusData::UpdateGuardTotalValueAndAmplifier() {
    mPhysicalGuardTotalValueAndAmplifier =
        CapStatus(mPhysicalGuardTotalValue + mRingData.mPhysicalGuardValue);
    mMagicGuardTotalValueAndAmplifier =
        CapStatus(mMagicGuardTotalValue + mRingData.mMagicGuardValue);
}

AttackId::ID PlayerStatusData::ChangeElementalAttack(AttackId::ID id,
                                                     ElementalId::ID weaponElemental) {
    using K = AttackId::ID;
    const bool elementalWeapon =
        weaponElemental >= ElementalId::ID::FIRE && weaponElemental <= ElementalId::ID::DARK;
    const bool normalPhysical = id == K::SLASHNORMAL || id == K::STINGNORMAL ||
                                id == K::BLOWNORMAL || id == K::SPEARNORMAL ||
                                id == K::SHOTNORMAL || id == K::SHOCKWAVENORMAL;
    if (!elementalWeapon || !normalPhysical) {
        return id;
    }
    // The variant for an element must sit at the NORMAL attack's id plus the element's number.
    // Reordering or inserting entries in either enum breaks this sum without a compile error.
    return static_cast<K>(static_cast<int>(id) + static_cast<int>(weaponElemental));
}
