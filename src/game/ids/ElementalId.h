#pragma once

#include <cstdint>
#include <string>

// Element of weapons, armour, attacks and monsters; NORMAL means no element.
// The numbers are stored in save files: never renumber.
struct ElementalId {
    enum class ID : int32_t {
        NORMAL = 0,
        FIRE = 1,
        WATER = 2,
        EARTH = 3,
        LIGHT = 4,
        DARK = 5,
        NUM = 6,
    };

    // Display name; "" for anything outside NORMAL..DARK.
    static std::string GetName(ID id, bool eng);

    // True when the attacker's element beats the damaged one.
    static bool IsWeak(ID attackerId, ID damagerId);
};
