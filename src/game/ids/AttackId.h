#pragma once

#include <cstdint>

#include "game/ids/ElementalId.h"

// Attacks: seven physical kinds times six elements (kind base + element gives the
// elemental variant), then magic for the five real elements, then the five blades.
// The numbers are stored in save files: never renumber.
struct AttackId {
    enum class ID : int32_t {
        ZERO = 0,
        SLASHNORMAL = 1,
        SLASHFIRE = 2,
        SLASHWATER = 3,
        SLASHEARTH = 4,
        SLASHLIGHT = 5,
        SLASHDARK = 6,
        STINGNORMAL = 7,
        STINGFIRE = 8,
        STINGWATER = 9,
        STINGEARTH = 10,
        STINGLIGHT = 11,
        STINGDARK = 12,
        BLOWNORMAL = 13,
        BLOWFIRE = 14,
        BLOWWATER = 15,
        BLOWEARTH = 16,
        BLOWLIGHT = 17,
        BLOWDARK = 18,
        SPEARNORMAL = 19,
        SPEARFIRE = 20,
        SPEARWATER = 21,
        SPEAREARTH = 22,
        SPEARLIGHT = 23,
        SPEARDARK = 24,
        SHOTNORMAL = 25,
        SHOTFIRE = 26,
        SHOTWATER = 27,
        SHOTEARTH = 28,
        SHOTLIGHT = 29,
        SHOTDARK = 30,
        ARROWNORMAL = 31,
        ARROWFIRE = 32,
        ARROWWATER = 33,
        ARROWEARTH = 34,
        ARROWLIGHT = 35,
        ARROWDARK = 36,
        SHOCKWAVENORMAL = 37,
        SHOCKWAVEFIRE = 38,
        SHOCKWAVEWATER = 39,
        SHOCKWAVEEARTH = 40,
        SHOCKWAVELIGHT = 41,
        SHOCKWAVEDARK = 42,
        MAGICFIRE = 43,
        MAGICWATER = 44,
        MAGICEARTH = 45,
        MAGICLIGHT = 46,
        MAGICDARK = 47,
        HEATBLADE = 48,
        AQUABLADE = 49,
        EARTHBLADE = 50,
        LIGHTBLADE = 51,
        DARKBLADE = 52,
        NUM = 53,
    };
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(AttackId::ID::NUM) == 53);
static_assert(static_cast<int>(AttackId::ID::SPEARNORMAL) == 19);
static_assert(static_cast<int>(AttackId::ID::SHOCKWAVEDARK) == 42);
static_assert(static_cast<int>(AttackId::ID::MAGICFIRE) == 43);
static_assert(static_cast<int>(AttackId::ID::HEATBLADE) == 48);

// An elemental attack is its kind's NORMAL variant plus the element.
static_assert(static_cast<int>(AttackId::ID::SLASHNORMAL) +
                  static_cast<int>(ElementalId::ID::FIRE) ==
              static_cast<int>(AttackId::ID::SLASHFIRE));
static_assert(static_cast<int>(AttackId::ID::BLOWNORMAL) +
                  static_cast<int>(ElementalId::ID::WATER) ==
              static_cast<int>(AttackId::ID::BLOWWATER));
static_assert(static_cast<int>(AttackId::ID::ARROWNORMAL) +
                  static_cast<int>(ElementalId::ID::LIGHT) ==
              static_cast<int>(AttackId::ID::ARROWLIGHT));
static_assert(static_cast<int>(AttackId::ID::SHOCKWAVENORMAL) +
                  static_cast<int>(ElementalId::ID::DARK) ==
              static_cast<int>(AttackId::ID::SHOCKWAVEDARK));
