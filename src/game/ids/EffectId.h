#pragma once

#include <cstdint>

// Flip-book hit effects.
// The numbers are stored in save files: never renumber.
struct EffectId {
    enum class ID : int32_t {
        ZERO = 0,
        SLASH_NORMAL = 1,
        SLASH_FIRE = 2,
        SLASH_WATER = 3,
        SLASH_EARTH = 4,
        SLASH_LIGHT = 5,
        SLASH_DARK = 6,
        BLOW_NORMAL = 7,
        BLOW_FIRE = 8,
        BLOW_WATER = 9,
        BLOW_EARTH = 10,
        BLOW_LIGHT = 11,
        BLOW_DARK = 12,
        MAGIC_FIRE = 13,
        MAGIC_WATER = 14,
        MAGIC_EARTH = 15,
        MAGIC_LIGHT = 16,
        MAGIC_DARK = 17,
        STING_NORMAL = 18,
        STING_FIRE = 19,
        STING_WATER = 20,
        STING_EARTH = 21,
        STING_LIGHT = 22,
        STING_DARK = 23,
        SHOCKWAVE_NORMAL = 24,
        SHOCKWAVE_FIRE = 25,
        SHOCKWAVE_WATER = 26,
        SHOCKWAVE_EARTH = 27,
        SHOCKWAVE_LIGHT = 28,
        SHOCKWAVE_DARK = 29,
        POISON = 30,
        HEAT_BLADE = 31,
        AQUA_BLADE = 32,
        EARTH_BLADE = 33,
        LIGHT_BLADE = 34,
        DARK_BLADE = 35,
        WILDERNESS = 36,
    };
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(EffectId::ID::WILDERNESS) == 36);
static_assert(static_cast<int>(EffectId::ID::POISON) == 30);
