/*
 * Translates between dungeon ids and their names through a table indexed by the id's number.
 */
#include "app/autoplay/DungeonOrder.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace autoplay {

namespace {
constexpr const char* NAMES[] = {"ZERO",   "ENDLESS", "RANDOM",        "TUTORIAL",
                                 "PLAIN",  "FOREST",  "CAVE",          "WATERWAY",
                                 "TEMPLE", "VOLCANO", "LUCIFER_PALACE"};
// Checks the count only; the names must also follow the order of the enum.
static_assert(std::size(NAMES) == static_cast<size_t>(DungeonId::ID::NUM));

// Texts of different length never match, so "FORE" does not find FOREST.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}
}  // namespace

std::string DungeonOrder::Name(DungeonId::ID id) {
    const auto index = static_cast<size_t>(id);
    return index < std::size(NAMES) ? NAMES[index] : "UNKNOWN";
}

// Searches ORDER alone, so ENDLESS, though it has a name, gives nullopt.
std::optional<DungeonId::ID> DungeonOrder::Find(std::string_view name) {
    for (DungeonId::ID id : ORDER) {
        if (SameLetters(name, NAMES[static_cast<size_t>(id)])) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace autoplay
