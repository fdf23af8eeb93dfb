/*
 * Gives each building its model name from a table kept in enum order.
 */
#include <array>
#include <cstddef>

#include "game/ids/BuildingId.h"

namespace {

// Indexed by BuildingId, in ring order.
constexpr std::array<const char*, static_cast<std::size_t>(BuildingId::ID::NUM)>
    BUILDING_FILE_NAMES = {
        "castle",   "blacksmith", "tutorial", "plain",          "forest",  "cave",
        "waterway", "temple",     "volcano",  "lucifer_palace", "endless",
};

}  // namespace

std::string BuildingId::GetBuildingFileName(ID id) {
    const auto index = static_cast<std::size_t>(id);
    // Negative ids cast to huge values, so they too end in the empty name.
    return index < BUILDING_FILE_NAMES.size() ? BUILDING_FILE_NAMES[index] : "";
}
