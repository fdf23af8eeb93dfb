#pragma once

#include <array>

#include "game/data/ArmorParamData.h"
#include "game/ids/ArmorId.h"

// Every armour, one row per identifier in identifier order.
struct ArmorParamMaster {
    static const std::array<ArmorParamData, 88> PARAM_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const ArmorParamData& GetParam(ArmorId::ID id);
};
