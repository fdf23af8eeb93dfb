#pragma once

#include <cstdint>

// Weapon class; decides the attack motion and the armour's per-class amplifier digit.
// The numbers are stored in save files: never renumber.
struct WeaponTypeId {
    enum class ID : int32_t {
        SWORD = 0,
        KNIFE = 1,
        HAMMER = 2,
        SPEAR = 3,
        BOW = 4,
        WAND = 5,
        DICE = 6,
    };
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(WeaponTypeId::ID::DICE) == 6);
