#pragma once

#include <cstdint>

// Which weapon lottery a dungeon draws from.
// The numbers are stored in save files: never renumber.
struct WeaponGachaId {
    enum class ID : int32_t {
        ZERO = 0,
        NORMAL = 1,
        FIRE = 2,
        WATER = 3,
        EARTH = 4,
        LIGHT = 5,
        DARK = 6,
        LUCIFER = 7,
    };
};
