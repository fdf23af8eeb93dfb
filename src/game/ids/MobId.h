#pragma once

#include <cstdint>
#include <string>

// Non-combat characters.
// The numbers are stored in save files: never renumber.
struct MobId {
    enum class ID : int32_t {
        ZERO = 0,
        KING = 1,
        OWNER = 2,
        NUM = 3,
    };

    // Model file name under "Voxels/Mobs/"; "" for anything unknown.
    static std::string GetFileName(ID id);
};
