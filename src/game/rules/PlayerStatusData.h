#pragma once

#include <array>

#include "game/data/ArmorParamData.h"
#include "game/data/AttackParamData.h"
#include "game/data/WeaponParamData.h"
#include "game/ids/ArmorId.h"
#include "game/ids/AttackId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/RingId.h"
#include "game/ids/WeaponId.h"
#include "game/ids/WeaponTypeId.h"
#include "game/rules/RingStatusData.h"

// The hero's derived status. Every Change... recomputes the combat totals at
// once, so readers never see a stale value. Equip the weapon first: the armour
// and the ring recompute the attack totals from the weapon's class.
class PlayerStatusData {
public:
    static constexpr int WEAPON_TYPE_NUM = static_cast<int>(WeaponTypeId::ID::DICE) + 1;

    // Until a piece is equipped these point at the ZERO rows.
    const WeaponParamData* mWeaponParam;
    const ArmorParamData* mArmorParam;
    const AttackParamData* mNormalAttackParam;
    const AttackParamData* mChargeAttackParam;
    RingStatusData mRingData;
    int mWeaponLevel = 1;
    int mArmorLevel = 1;
    int mPhysicalPowerTotalValue = 1;
    int mMagicPowerTotalValue = 1;
    int mPhysicalPowerTotalValueAndAmplifier = 1;
    int mMagicPowerTotalValueAndAmplifier = 1;
    int mPhysicalGuardTotalValue = 1;
    int mMagicGuardTotalValue = 1;
    int mPhysicalGuardTotalValueAndAmplifier = 1;
    int mMagicGuardTotalValueAndAmplifier = 1;
    std::array<float, WEAPON_TYPE_NUM> mAmplifierMap;

    PlayerStatusData();

    void ChangeWeapon(WeaponId::ID id, int weaponLevel, int eigenvalue);
    void ChangeArmor(ArmorId::ID id, int armorLevel, int eigenvalue);
    void ChangeRing(RingId::ID id, int ringLevel);
    void UpdatePowerTotalValueAndAmplifier();
    void UpdateGuardTotalValueAndAmplifier();
    // A NORMAL physical attack takes the weapon's element; arrows, spells and
    // blades keep their own.
    static AttackId::ID ChangeElementalAttack(AttackId::ID id, ElementalId::ID weaponElemental);

    int GetWeaponLevel() const { return mWeaponLevel; }
    int GetArmorLevel() const { return mArmorLevel; }
    int GetPhysicalPowerTotalValue() const { return mPhysicalPowerTotalValueAndAmplifier; }
    int GetMagicPowerTotalValue() const { return mMagicPowerTotalValueAndAmplifier; }
    int GetPhysicalGuardTotalValue() const { return mPhysicalGuardTotalValueAndAmplifier; }
    int GetMagicGuardTotalValue() const { return mMagicGuardTotalValueAndAmplifier; }
};
