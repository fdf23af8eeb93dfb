#pragma once

#include <array>

#include "game/data/WeaponParamData.h"
#include "game/ids/WeaponId.h"

// Every weapon, one row per identifier in identifier order.
struct WeaponParamMaster {
    static const std::array<WeaponParamData, 161> PARAM_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const WeaponParamData& GetParam(WeaponId::ID id);
};
