#pragma once

#include <cstdint>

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
};
