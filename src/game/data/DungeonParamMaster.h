#pragma once

#include <array>

#include "game/data/DungeonParamData.h"
#include "game/ids/DungeonId.h"

// The dungeons: names, base level, theme, boss and treasure lotteries.
struct DungeonParamMaster {
    static const std::array<DungeonParamData, 11> PARAM_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const DungeonParamData& GetParam(DungeonId::ID id);
};
