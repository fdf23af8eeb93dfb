#pragma once

#include <array>

#include "game/data/AttackParamData.h"
#include "game/ids/AttackId.h"

// Every attack: reach, magic flag, element, hit effect and sound.
struct AttackParamMaster {
    static const std::array<AttackParamData, 53> PARAM_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const AttackParamData& GetParam(AttackId::ID id);
};
