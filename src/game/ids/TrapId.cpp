/*
 * Looks up a thing's model name in a table ordered by its number.
 */
#include "game/ids/TrapId.h"

#include <array>

namespace {
constexpr std::array<const char*, static_cast<size_t>(TrapId::ID::NUM)> TRAP_FILE_NAMES = {
    "zero", "coin", "coins", "meat", "cake", "weapon", "armor", "ring", "item",
};
}  // namespace

std::string TrapId::GetFileName(ID id) {
    const auto index = static_cast<size_t>(id);
    if (index >= TRAP_FILE_NAMES.size()) {
        // Unknown numbers share ZERO's name rather than getting an empty one.
        return TRAP_FILE_NAMES[0];
    }
    return TRAP_FILE_NAMES[index];
}
