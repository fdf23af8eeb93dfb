#pragma once

#include <array>

#include "game/data/MonsterParamData.h"
#include "game/ids/MonsterId.h"

// Every monster kind: element, flight, status percentages, pace, behaviour, attack and drops.
struct MonsterParamMaster {
    static const std::array<MonsterParamData, 170> PARAM_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const MonsterParamData& GetParam(MonsterId::ID id);
};
