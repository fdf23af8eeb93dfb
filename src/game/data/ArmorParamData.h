#pragma once

#include <cstdint>

#include "game/ids/ArmorId.h"
#include "game/ids/ElementalId.h"

// One armour of the catalogue. Guards are percent per level; mWeaponRatio has
// one digit per weapon class, SWORD most significant, 4 neutral.
struct ArmorParamData {
    ArmorId::ID mArmorId;
    const char* mNameFile;
    const char* mNameEng;
    const char* mNameJpn;
    ElementalId::ID mElemental;
    int32_t mPhysicalGuard;
    int32_t mMagicGuard;
    int32_t mWeaponRatio;
};
