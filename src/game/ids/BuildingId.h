#pragma once

#include <cstdint>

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
};
