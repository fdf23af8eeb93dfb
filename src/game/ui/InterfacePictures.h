#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Interface pictures by path, for the screens that show them and for the
// scenes before, which name them to be read ahead (a dungeon's first frame
// would otherwise decode them all).
struct InterfacePictures {
    static constexpr const char* TOUCH_FLASH = "Sprites/UI/touch_flash";
    // The damage digits 0-9, then the recovery mark.
    static constexpr size_t DIGIT_COUNT = 11;
    // One a weapon type, in WeaponTypeId's order from its first type.
    static constexpr size_t WEAPON_ICON_COUNT = 7;

    static std::string Digit(size_t index);
    static std::string WeaponIcon(size_t weaponType);
    // Those the dungeon's interface reads beyond the shared panels and buttons.
    static std::vector<std::string> OfDungeon();
};
