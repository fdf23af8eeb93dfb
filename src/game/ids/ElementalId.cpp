#include "game/ids/ElementalId.h"

#include <array>

namespace {
struct ElementName {
    const char* mEnglish;
    const char* mJapanese;
};

constexpr std::array<ElementName, static_cast<size_t>(ElementalId::ID::NUM)> ELEMENT_NAMES = {{
    {"Normal", "無"},
    {"Fire", "火"},
    {"Water", "水"},
    {"Earth", "地"},
    {"Light", "光"},
    {"Dark", "闇"},
}};
}  // namespace

std::string ElementalId::GetName(ID id, bool eng) {
    const auto index = static_cast<size_t>(id);
    if (index >= ELEMENT_NAMES.size()) {
        return "";
    }
    return eng ? ELEMENT_NAMES[index].mEnglish : ELEMENT_NAMES[index].mJapanese;
}

bool ElementalId::IsWeak(ID attackerId, ID damagerId) {
    // Fire burns earth, water quenches fire, earth dams water; light and dark beat each other.
    switch (attackerId) {
        case ID::FIRE:
            return damagerId == ID::EARTH;
        case ID::WATER:
            return damagerId == ID::FIRE;
        case ID::EARTH:
            return damagerId == ID::WATER;
        case ID::LIGHT:
            return damagerId == ID::DARK;
        case ID::DARK:
            return damagerId == ID::LIGHT;
        default:
            return false;
    }
}
