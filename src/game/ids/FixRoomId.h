#pragma once

#include <cstdint>

// Fixed floor layouts.
// The numbers are stored in save files: never renumber.
struct FixRoomId {
    enum class ID : int32_t {
        ZERO = 0,
        ENTRANCE = 1,
        COLOSSEUM = 2,
        RING = 3,
        MOLER_ROOM = 4,
        LUCIFER_ROOM = 5,
        NUM = 6,
    };
};
