#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

// Visual theme of a floor's blocks.
// The numbers are stored in save files: never renumber.
struct FloorTypeId {
    enum class ID : int32_t {
        ZERO = 0,
        PLAIN = 1,
        FOREST = 2,
        CAVE = 3,
        WATERWAY = 4,
        TEMPLE = 5,
        VOLCANO = 6,
        LUCIFER = 7,
        NUM = 8,
    };

    // The look's file name prefix; "plain" for ZERO and unknown values.
    // Defined in game/looks, as is the background colour.
    static std::string GetFloorTypeFileName(ID id);
    // The camera's background colour while a floor of this type is shown.
    static engine::Color GetBackgroundColor(ID id);
};
