#pragma once

#include <cstdint>

// The dungeons.
// The numbers are stored in save files: never renumber.
struct DungeonId {
    enum class ID : int32_t {
        ZERO = 0,
        ENDLESS = 1,
        RANDOM = 2,
        TUTORIAL = 3,
        PLAIN = 4,
        FOREST = 5,
        CAVE = 6,
        WATERWAY = 7,
        TEMPLE = 8,
        VOLCANO = 9,
        LUCIFER_PALACE = 10,
        NUM = 11,
    };
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(DungeonId::ID::NUM) == 11);
