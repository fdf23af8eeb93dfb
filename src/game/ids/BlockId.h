#pragma once

#include <cstdint>
#include <string>

#include "game/ids/FloorTypeId.h"

// Kind of one cell of a floor's block table.
// The numbers are stored in save files: never renumber.
struct BlockId {
    enum class ID : int32_t {
        ZERO = 0,
        BLOCK = 1,
        STAIRS = 2,
        POISON = 3,
        WILDERNESS = 4,
        WALLFULL = 5,
        WALLHALF = 6,
        WALLTHROUGH = 7,
        WALLEDGE = 8,
    };

    // Model file name of a block in a floor type's look (under "Voxels/Blocks/");
    // empty for ZERO and unknown blocks. Defined in game/looks.
    static std::string GetFileName(FloorTypeId::ID field, ID block);
    // The look of a low wall between the camera and the hero: an outline on
    // the floor. Empty for every other block.
    static std::string GetSeeThroughFileName(FloorTypeId::ID field, ID block);
};
