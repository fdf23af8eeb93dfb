#pragma once

#include <array>
#include <span>

#include "game/ids/DungeonId.h"
#include "game/ids/FloorTypeId.h"
#include "game/ids/MonsterId.h"

// Which monster stands where. Every pick is a seeded draw, so a floor's
// population is a pure function of the dive's seed and the floor.
struct EncountMaster {
    // Entry i is the monster typical of floor i + 1; empty for dungeons without a list.
    static const std::array<std::span<const MonsterId::ID>, static_cast<size_t>(DungeonId::ID::NUM)>
        PARAM_MAP;

    // ROADRUNNER 0.5 %, PUDDINGSLIME 0.5 %, MIMIC 0.25 %, otherwise ZERO.
    static MonsterId::ID GetMonsterBySpecial(int seed);
    // Entries floor-2 .. floor of the dungeon's list (those that exist); empty without a list.
    static std::span<const MonsterId::ID> GetMonstersOfFloor(DungeonId::ID dungeon, int floor);
    // One of GetMonstersOfFloor; SLIME without a list.
    static MonsterId::ID GetMonsterByDungeon(DungeonId::ID dungeon, int floor, int seed);
    // Uniform over the whole list of the floor type's dungeon (endless dives).
    static MonsterId::ID GetMonsterByFloorType(FloorTypeId::ID floorType, int seed);
    // The number of ordinary floors; 1 for a dungeon without a list.
    static int GetLastFloorNum(DungeonId::ID dungeon);
    static MonsterId::ID GetRandomBoss(FloorTypeId::ID floorType);
};
