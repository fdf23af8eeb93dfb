#pragma once

#include <cstdint>

// Placement of the tap controls.
// The numbers are stored in save files: never renumber.
struct TapPositionId {
    enum class ID : int32_t {
        CENTER = 0,
        LEFT = 1,
        RIGHT = 2,
    };
};
