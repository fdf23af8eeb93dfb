/*
 * Describes a weapon as a plain row of constants, with three pairs of attack sets. A caller gives
 * a pair number and whether the attack is charged, and gets one attack set identifier back.
 */
#pragma once

#include <cstdint>

#include "game/ids/AttacksetId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/WeaponId.h"
#include "game/ids/WeaponTypeId.h"

// One weapon of the catalogue. Powers are percent per level.
struct WeaponParamData {
    // An aggregate without constructors, so a row can be a braced list in field order; swapping
    // two fields of the same type would still compile but exchange their values.
    WeaponId::ID mWeaponId;
    const char* mNameFile;
    const char* mNameEng;
    const char* mNameJpn;
    ElementalId::ID mElemental;
    WeaponTypeId::ID mWeaponType;
    int32_t mPhysicalPower;
    int32_t mMagicPower;
    int32_t mRare;
    AttacksetId::ID mAttackset1Normal;
    AttacksetId::ID mAttackset1Charge;
    AttacksetId::ID mAttackset2Normal;
    AttacksetId::ID mAttackset2Charge;
    AttacksetId::ID mAttackset3Normal;
    AttacksetId::ID mAttackset3Charge;

    // no 0, 1, 2 picks pair 1, 2, 3; anything else pair 1.
    constexpr AttacksetId::ID GetAttacksetId(int no, bool charge) const {
        switch (no) {
            case 1:
                return charge ? mAttackset2Charge : mAttackset2Normal;
            case 2:
                return charge ? mAttackset3Charge : mAttackset3Normal;
            default:
                return charge ? mAttackset1Charge : mAttackset1Normal;
        }
    }
};
