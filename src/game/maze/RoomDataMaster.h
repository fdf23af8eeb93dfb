#pragma once

#include <array>
#include <string_view>

// The room parts random floors are assembled from: 9 x 9 cells each, one code
// character per cell, row by row. Every part opens at the middle of both inner
// edges, so any four parts join into one ring around the centre.
struct RoomDataMaster {
    static const std::array<std::string_view, 63> DATA_ARRAY;

    static int GetRoomDataNum();
    // Code 0 for an index outside the table.
    static std::string_view GetRoomData(int index);
};
