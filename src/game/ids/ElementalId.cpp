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

// The element each one beats: fire burns earth, water quenches fire, earth
// dams water, light and dark beat each other; NORMAL beats nothing.
constexpr std::array<ElementalId::ID, static_cast<size_t>(ElementalId::ID::NUM)> ELEMENT_BEATS = {
    ElementalId::ID::NORMAL, ElementalId::ID::EARTH, ElementalId::ID::FIRE,
    ElementalId::ID::WATER,  ElementalId::ID::DARK,  ElementalId::ID::LIGHT,
};
}  // namespace

std::string ElementalId::GetName(ID id, bool eng) {
    const auto index = static_cast<size_t>(id);
    if (index >= ELEMENT_NAMES.size()) {
        return "";
    }
    return eng ? ELEMENT_NAMES[index].mEnglish : ELEMENT_NAMES[index].mJapanese;
}

bool ElementalId::IsWeak(ID attackerId, ID damagerId) {
    const auto index = static_cast<size_t>(attackerId);
    return index < ELEMENT_BEATS.size() && damagerId != ID::NORMAL &&
           ELEMENT_BEATS[index] == damagerId;
}
