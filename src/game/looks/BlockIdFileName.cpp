/*
 * Builds block model names by joining the floor type's prefix and a suffix chosen by block number,
 * as in cave_stairs for CAVE and STAIRS.
 */
#include <array>
#include <string_view>

#include "game/ids/BlockId.h"

namespace {

// By BlockId number; ZERO has no model.
constexpr std::array<std::string_view, 9> kSuffix = {
    "",          "_block",    "_stairs",      "_poison",   "_wilderness",
    "_wallfull", "_wallhalf", "_wallthrough", "_walledge",
};

}  // namespace

std::string BlockId::GetFileName(FloorTypeId::ID field, ID block) {
    const int n = static_cast<int>(block);
    // ZERO and unknown blocks return before the prefix is added, so no caller gets a bare theme
    // name.
    if (n <= 0 || n >= static_cast<int>(kSuffix.size())) {
        return {};
    }
    return FloorTypeId::GetFloorTypeFileName(field) + std::string(kSuffix[static_cast<size_t>(n)]);
}

std::string BlockId::GetSeeThroughFileName(FloorTypeId::ID field, ID block) {
    if (block != ID::WALLHALF) {
        return {};
    }
    return FloorTypeId::GetFloorTypeFileName(field) + "_wallhalfthrough";
}
