#pragma once

#include <cstdint>

// Control scheme setting.
// The numbers are stored in save files: never renumber.
struct InputTypeId {
    enum class ID : int32_t {
        SWIPE = 0,
        TAP = 1,
    };
};
