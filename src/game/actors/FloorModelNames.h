#pragma once

#include <string>
#include <vector>

#include "game/ids/FloorTypeId.h"

struct DungeonParamData;

// The models a dive's floor can show, named before the floor is built so the
// renderer has them ready when it shows: its floor type's blocks, the
// monsters typical of it (and the rare ones, the boss on its floor), and the
// things lying on floors. Reads no random stream.
struct FloorModelNames {
    // A floor's type: the dungeon's own, else plain at the entrance and one
    // drawn from the dive's seed for every span of floors.
    static FloorTypeId::ID FloorTypeOf(const DungeonParamData& dungeon, int floorNum,
                                       int dungeonSeed);
    static std::vector<std::string> Of(const DungeonParamData& dungeon, int floorNum,
                                       int dungeonSeed);
};
