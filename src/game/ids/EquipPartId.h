#pragma once

#include <cstdint>

// The three equipment slots.
// The numbers are stored in save files: never renumber.
struct EquipPartId {
    enum class ID : int32_t {
        WEAPON = 0,
        ARMOR = 1,
        RING = 2,
    };
};
