#pragma once

#include <cstdint>
#include <string>

#include "game/ids/DungeonId.h"

// Buildings of the field, in carousel order.
// The numbers are stored in save files: never renumber.
struct BuildingId {
    enum class ID : int32_t {
        CASTLE = 0,
        BLACKSMITH = 1,
        TUTORIAL = 2,
        PLAIN = 3,
        FOREST = 4,
        CAVE = 5,
        WATERWAY = 6,
        TEMPLE = 7,
        VOLCANO = 8,
        LUCIFER_PALACE = 9,
        ENDLESS = 10,
        NUM = 11,
    };

    // The dungeon a building leads into; ZERO for the castle and the blacksmith.
    static DungeonId::ID ConvertBuilding2DungeonId(ID id);
    // The first building (in ring order) leading into a dungeon; CASTLE when none does.
    static ID ConvertDungeon2BuildingId(DungeonId::ID id);
    // Model name under "Voxels/Buildings/"; "" for anything unknown. Defined in
    // game/looks.
    static std::string GetBuildingFileName(ID id);
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(BuildingId::ID::ENDLESS) == 10);
