#pragma once

#include <cstdint>
#include <string>

// Things lying on a floor cell.
// The numbers are stored in save files: never renumber.
struct TrapId {
    enum class ID : int32_t {
        ZERO = 0,
        COIN = 1,
        COINS = 2,
        MEAT = 3,
        CAKE = 4,
        WEAPON = 5,
        ARMOR = 6,
        RING = 7,
        ITEM = 8,
        NUM = 9,
    };

    // Model file name under "Voxels/Traps/"; "zero" for anything unknown.
    static std::string GetFileName(ID id);
};
