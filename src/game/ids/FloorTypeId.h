#pragma once

#include <cstdint>

// Visual theme of a floor's blocks.
// The numbers are stored in save files: never renumber.
struct FloorTypeId {
    enum class ID : int32_t {
        ZERO = 0,
        PLAIN = 1,
        FOREST = 2,
        CAVE = 3,
        WATERWAY = 4,
        TEMPLE = 5,
        VOLCANO = 6,
        LUCIFER = 7,
        NUM = 8,
    };
};
