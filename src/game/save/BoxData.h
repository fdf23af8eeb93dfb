#pragma once

#include <cstdint>

#include "game/ids/ArmorId.h"
#include "game/ids/WeaponId.h"

// One piece stored in the blacksmith's box: a weapon or an armour.
class BoxData {
public:
    WeaponId::ID mWeaponId = WeaponId::ID::ZERO;
    ArmorId::ID mArmorId = ArmorId::ID::ZERO;
    int32_t mLevel = 1;
    int32_t mEigenvalue = 0;

    BoxData(WeaponId::ID weapon, int32_t level, int32_t eigenvalue)
        : mWeaponId(weapon), mLevel(level), mEigenvalue(eigenvalue) {}
    BoxData(ArmorId::ID armor, int32_t level, int32_t eigenvalue)
        : mArmorId(armor), mLevel(level), mEigenvalue(eigenvalue) {}
};
