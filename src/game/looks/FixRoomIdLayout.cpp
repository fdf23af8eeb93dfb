/*
 * Holds the fixed floor layouts as text and hands out one quadrant at a time. A layout is four
 * strings, chosen first by room number and then by quadrant index. Each of the two choices has its
 * own fallback, so a lookup ends on an existing string whatever the arguments. The characters are
 * returned as they stand; nothing here interprets them.
 */
#include <array>

#include "game/ids/FixRoomId.h"

namespace {

using Layout = std::array<std::string_view, 4>;

// By FixRoomId number; index 0 (ZERO) has no layout.
constexpr std::array<Layout, 6> DATA_MAP = {{
    {},
    // ENTRANCE
    {{
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBwwwwwBBBBwBBBBBBBBwBSBB",
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBwwwBBBBBBwBBBBBBBBwBBBBBBBBwBBBBBBBBwBB",
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBwwwwBBBBBwBBBBBBBBwBBB",
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBwwwBBBBBBwBBBBBBBBwBGBBBBBBwBB",
    }},
    // COLOSSEUM
    {{
        "                                                  BBBB     BBBB     BBBB     BBBB",
        "                                GBR       W       BBBB     BEBB     BBBB     BBBB",
        "                                                  BBBB     BBBB     BBBB     BBBB",
        "                                                  BBBB     SBBB     BBBB     BBBB",
    }},
    // RING
    {{
        "                                                            SBB      BWW      BWR",
        "                                                            BBB      BWW      BWB",
        "                                                            BBB      BWW      BWG",
        "                                                            EBB      BWW      BWB",
    }},
    // MOLER_ROOM
    {{
        "                                                  BXBB     BBXB     XBBB     BBXB",
        "                                GBR       W       BBBB     BXEX     BBBB     BXBX",
        "                                                  XBBX     BBBB     BXBB     BBXB",
        "                                                  BBBX     SXBB     BBXB     BXBB",
    }},
    // LUCIFER_ROOM
    {{
        "                                        PPBBB    PPBPP    BBBBB    BPBBB    BPBBP",
        "                       GBR       W      PPBBB    PPBPP    BBBBB    BPBEB    BPBBP",
        "                                        PPBBB    PPBPP    BBBBB    BPBBB    BPBBP",
        "                                        PPBBB    PPBPP    BBSBB    BPBBB    BPBBP",
    }},
}};

}  // namespace

std::string_view FixRoomId::GetFixRoomData(ID id, int index) {
    const int n = static_cast<int>(id);
    // ZERO and out-of-range rooms read COLOSSEUM, so the empty row 0 is only there to keep rows
    // aligned with the room numbers. The test uses NUM while DATA_MAP has a literal size of 6, so
    // the two must grow together.
    const int layout =
        (n > 0 && n < static_cast<int>(ID::NUM)) ? n : static_cast<int>(ID::COLOSSEUM);
    // A bad index means left-top: RING with index 7 gives RING's string 0.
    if (index < 0 || index >= 4) {
        index = 0;
    }
    // The view points into string literals, so it stays valid for the whole run.
    return DATA_MAP[static_cast<size_t>(layout)][static_cast<size_t>(index)];
}
