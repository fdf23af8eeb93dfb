#pragma once

#include <cstdint>

// Named display colours.
// The numbers are stored in save files: never renumber.
struct ColorId {
    enum class ID : int32_t {
        BLACK = 0,
        WHITE = 1,
        ELEMENTAL_FIRE = 2,
        ELEMENTAL_WATER = 3,
        ELEMENTAL_EARTH = 4,
        ELEMENTAL_LIGHT = 5,
        ELEMENTAL_DARK = 6,
        HP_BAR = 7,
        STAMINA_BAR = 8,
    };
};
