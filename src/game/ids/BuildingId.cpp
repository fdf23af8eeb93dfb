/*
 * Converts between buildings and dungeons with one table, read by index in one direction and
 * searched in the other, so a new pairing is entered once.
 */
#include "game/ids/BuildingId.h"

#include <array>
#include <cstddef>

namespace {

// Indexed by BuildingId, in ring order.
constexpr std::array<DungeonId::ID, static_cast<std::size_t>(BuildingId::ID::NUM)>
    BUILDING_DUNGEONS = {
        DungeonId::ID::ZERO,           DungeonId::ID::ZERO,    DungeonId::ID::TUTORIAL,
        DungeonId::ID::PLAIN,          DungeonId::ID::FOREST,  DungeonId::ID::CAVE,
        DungeonId::ID::WATERWAY,       DungeonId::ID::TEMPLE,  DungeonId::ID::VOLCANO,
        DungeonId::ID::LUCIFER_PALACE, DungeonId::ID::ENDLESS,
};

}  // namespace

DungeonId::ID BuildingId::ConvertBuilding2DungeonId(ID id) {
    // A negative number wraps to a huge index, so the single upper-bound test rejects it too.
    const auto index = static_cast<std::size_t>(id);
    return index < BUILDING_DUNGEONS.size() ? BUILDING_DUNGEONS[index] : DungeonId::ID::ZERO;
}

BuildingId::ID BuildingId::ConvertDungeon2BuildingId(DungeonId::ID id) {
    if (id == DungeonId::ID::ZERO) {
        return ID::CASTLE;
    }
    for (std::size_t i = 0; i < BUILDING_DUNGEONS.size(); ++i) {
        if (BUILDING_DUNGEONS[i] == id) {
            return static_cast<ID>(i);
        }
    }
    // Dungeons absent from the table, such as RANDOM, end up here.
    return ID::CASTLE;
}
