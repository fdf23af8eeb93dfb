/*
 * Keeps each floor type's file prefix and background colour in one table row, and both getters
 * read it through LookOf, so they fall back alike.
 */
#include <array>
#include <string_view>

#include "game/ids/FloorTypeId.h"

namespace {

struct FloorLook {
    std::string_view mFileName;
    engine::Color mBackground;
};

// By FloorTypeId number; ZERO looks like PLAIN.
constexpr std::array<FloorLook, 8> kLooks = {{
    {"plain", {0.2f, 0.2f, 0.2f, 1.0f}},
    {"plain", {0.2f, 0.2f, 0.2f, 1.0f}},
    {"forest", {0.2f, 0.3f, 0.2f, 1.0f}},
    {"cave", {0.05f, 0.05f, 0.05f, 1.0f}},
    {"waterway", {0.0f, 0.25f, 0.5f, 1.0f}},
    {"temple", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"volcano", {0.3f, 0.2f, 0.2f, 1.0f}},
    {"lucifer", {0.05f, 0.05f, 0.05f, 1.0f}},
}};

const FloorLook& LookOf(FloorTypeId::ID id) {
    const int n = static_cast<int>(id);
    // Unknown numbers use row 0, whose values repeat PLAIN's; VOLCANO, 6, reads row 6. The table
    // has static storage, so the returned reference stays valid.
    return kLooks[(n > 0 && n < static_cast<int>(kLooks.size())) ? static_cast<size_t>(n) : 0];
}

}  // namespace

std::string FloorTypeId::GetFloorTypeFileName(ID id) {
    return std::string(LookOf(id).mFileName);
}

engine::Color FloorTypeId::GetBackgroundColor(ID id) {
    return LookOf(id).mBackground;
}
