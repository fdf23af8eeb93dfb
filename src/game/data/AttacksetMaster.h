#pragma once

#include <array>

#include "game/data/AttacksetData.h"
#include "game/ids/AttacksetId.h"

// The five-attack sets, keyed by AttacksetId (the rows carry no key).
struct AttacksetMaster {
    static const std::array<AttacksetData, 33> SET_MAP;

    // Never fails: an identifier without a row gives the ZERO row.
    static const AttacksetData& GetParam(AttacksetId::ID id);
};
