#pragma once

#include <string>
#include <vector>

#include "game/ids/EffectId.h"
#include "game/ids/FloorTypeId.h"

struct DungeonParamData;

// The models a dive's floor can show, named before the floor is built so the
// renderer has them ready when it shows: its floor type's blocks, the
// monsters typical of it (and the rare ones, the boss on its floor), and the
// things lying on floors, and the hero's markers. Reads no random stream.
struct FloorModelNames {
    // The cone on the cell ahead and the pieces of a charged attack's reach.
    static constexpr const char* RED_CONE_MODEL = "Voxels/Marker/red_cone";
    static constexpr const char* ATK_RANGE_MODEL = "Voxels/Marker/atk_range";

    // A floor's type: the dungeon's own, else plain at the entrance and one
    // drawn from the dive's seed for every span of floors.
    static FloorTypeId::ID FloorTypeOf(const DungeonParamData& dungeon, int floorNum,
                                       int dungeonSeed);
    static std::vector<std::string> Of(const DungeonParamData& dungeon, int floorNum,
                                       int dungeonSeed);
    // Every frame of the effects a fight on the floor can show: the hero's
    // attacks (`heroEffects`), those of the floor's monsters (a boss's blades
    // and spells too) and the poison cells' bubbles.
    static std::vector<std::string> EffectsOf(const DungeonParamData& dungeon, int floorNum,
                                              const std::vector<EffectId::ID>& heroEffects);
};
