#pragma once

#include "game/ids/WeaponId.h"

namespace screens {

// The weapon and eigenvalue whose two attacks have the longest names in a
// language, so a screen state can show the widest attack lines there are.
struct LongestAttackWeapon {
    WeaponId::ID mId = WeaponId::ID::ZERO;
    int mEigenvalue = 0;

    static LongestAttackWeapon Find(bool english);
};

}  // namespace screens
