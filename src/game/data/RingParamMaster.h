#pragma once

#include <array>

#include "game/data/RingParamData.h"
#include "game/ids/RingId.h"

// Every ring with its effect line and level spacing.
struct RingParamMaster {
    static const std::array<RingParamData, 20> PARAM_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const RingParamData& GetParam(RingId::ID id);
};
