#pragma once

#include <cstdint>
#include <string_view>

// Fixed floor layouts.
// The numbers are stored in save files: never renumber.
struct FixRoomId {
    enum class ID : int32_t {
        ZERO = 0,
        ENTRANCE = 1,
        COLOSSEUM = 2,
        RING = 3,
        MOLER_ROOM = 4,
        LUCIFER_ROOM = 5,
        NUM = 6,
    };

    // One quadrant's code of a fixed floor: index 0 left-top, 1 left-bottom,
    // 2 right-bottom, 3 right-top. Layouts without data read COLOSSEUM.
    // Defined in game/looks.
    static std::string_view GetFixRoomData(ID id, int index);
};
