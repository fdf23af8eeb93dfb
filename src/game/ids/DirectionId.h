#pragma once

#include <cstdint>

// Grid facing and step direction; as a relative direction UP is forward.
// The numbers are stored in save files: never renumber.
struct DirectionId {
    enum class ID : int32_t {
        ZERO = 0,
        LEFT = 1,
        RIGHT = 2,
        UP = 3,
        DOWN = 4,
    };

    // The opposite facing; ZERO for anything but the four facings.
    static ID GetAroundDir(ID id);
    // LEFT, RIGHT, UP or DOWN, drawn from the shared stream.
    static ID GetRandomDir();
};
