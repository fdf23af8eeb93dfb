#pragma once

#include <cstdint>

// Usable items.
// The numbers are stored in save files: never renumber.
struct ItemId {
    enum class ID : int32_t {
        ZERO = 0,
        HERB = 1,
        LUNCH_BOX = 2,
        ENERGY_DRINK = 3,
        HP_POTION = 4,
        ST_POTION = 5,
        POTION = 6,
        ELIXIR = 7,
        LADDER = 8,
        CLEANER = 9,
        ANTIDOTE = 10,
        NUM = 11,
    };
};
