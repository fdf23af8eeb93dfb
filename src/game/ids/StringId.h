#pragma once

#include <cstdint>

// Fixed interface words.
// The numbers are stored in save files: never renumber.
struct StringId {
    enum class ID : int32_t {
        ZERO = 0,
        YES = 1,
        NO = 2,
        CLOSE = 3,
        EQUIP = 4,
        SELL = 5,
    };
};
