#pragma once

#include <algorithm>

#include "game/data/ArmorParamData.h"
#include "game/data/WeaponParamData.h"
#include "game/ids/AttackId.h"
#include "game/ids/AttacksetId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/FloorTypeId.h"
#include "game/ids/WeaponTypeId.h"

// The game's arithmetic. Every conversion to an integer adds 0.5 to a
// single-precision product and truncates, in the order written.
struct GameCalcUtil {
    static int CalcWeaponPowerValue(const WeaponParamData& weaponParam, int weaponLevel,
                                    bool magic);
    static int GetWeaponBonusValue(int eigenvalue, bool magic);
    static int GetWeaponAttacksetNo(int eigenvalue);
    static AttackId::ID GetWeaponNormalAttack(AttacksetId::ID attacksetId, int eigenvalue);
    static AttackId::ID GetWeaponChargeAttack(AttacksetId::ID attacksetId, int eigenvalue);

    static int CalcArmorGuardValue(const ArmorParamData& armorParam, int armorLevel, bool magic);
    static int GetArmorBonusValue(int eigenvalue, bool magic);
    static int GetArmorWeaponAmplifier(WeaponTypeId::ID weaponType,
                                       const ArmorParamData& armorParam, int eigenvalue);
    // The factor an amplifier digit sum stands for: 4 is neutral, each step 5 %.
    static float GetAmplifierFactor(int amplifier);

    static int CalcDamageValue(int atkPower, ElementalId::ID atkElemental, int dmgGuard,
                               ElementalId::ID dmgElemental);

    static int CalcRingPrintLevel(int baseLevel, int levelInterval);
    static FloorTypeId::ID GetRandomFloorType(int seed, int floorNum);
    static int CalcDigit(int value);

    // x + 0.5 truncated toward zero, on a single-precision value. Saturates at
    // the int range: damaged save data can push a product past it.
    static int Round(float value) {
        constexpr float LIMIT = 2147483520.0f;  // the largest float below 2^31
        return static_cast<int>(std::clamp(value + 0.5f, -LIMIT, LIMIT));
    }
};
