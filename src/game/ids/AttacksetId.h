#pragma once

#include <cstdint>

// Named five-attack combinations a weapon swings through.
// The numbers are stored in save files: never renumber.
struct AttacksetId {
    enum class ID : int32_t {
        ZERO = 0,
        ONLY_SLASHNORMAL = 1,
        ONLY_STINGNORMAL = 2,
        ONLY_HEATBLADE = 3,
        ONLY_AQUABLADE = 4,
        ONLY_EARTHBLADE = 5,
        ONLY_LIGHTBLADE = 6,
        ONLY_DARKBLADE = 7,
        MAGICBLADE3 = 8,
        MAGICBLADE5 = 9,
        ONLY_SPEARNORMAL = 10,
        ONLY_BLOWNORMAL = 11,
        ONLY_SHOCKWAVE = 12,
        ONLY_SHOTNORMAL = 13,
        ONLY_ARROWNORMAL = 14,
        ONLY_ARROWFIRE = 15,
        ONLY_ARROWWATER = 16,
        ONLY_ARROWEARTH = 17,
        ONLY_ARROWLIGHT = 18,
        ONLY_ARROWDARK = 19,
        ARROW3 = 20,
        ARROW5 = 21,
        BLOW_NORMAL = 22,
        BOW = 23,
        WAND = 24,
        DICE = 25,
        ONLY_MAGICFIRE = 26,
        ONLY_MAGICWATER = 27,
        ONLY_MAGICEARTH = 28,
        ONLY_MAGICLIGHT = 29,
        ONLY_MAGICDARK = 30,
        MAGIC3 = 31,
        MAGIC5 = 32,
        NUM = 33,
    };
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(AttacksetId::ID::NUM) == 33);
