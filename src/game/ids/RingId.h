#pragma once

#include <cstdint>

// Rings.
// The numbers are stored in save files: never renumber.
struct RingId {
    enum class ID : int32_t {
        ZERO = 0,
        POWERRING = 1,
        GUARDRING = 2,
        MAGICRING = 3,
        BLESSRING = 4,
        GOLDRING = 5,
        LIFERING = 6,
        STAMINRING = 7,
        BLOODRING = 8,
        THIEFRING = 9,
        POISNRING = 10,
        WINGRING = 11,
        MONKRING = 12,
        SAGERING = 13,
        BRAVERING = 14,
        FIRERING = 15,
        WATERRING = 16,
        EARTHRING = 17,
        LIGHTRING = 18,
        DARKRING = 19,
        NUM = 20,
    };

    // Any ring but ZERO, from the shared stream.
    static ID GetRandomRing();
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(RingId::ID::NUM) == 20);
