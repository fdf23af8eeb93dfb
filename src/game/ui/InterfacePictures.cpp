/*
 * Builds sprite paths from indices and gathers them into one list: the touch flash, then 11 digit
 * pictures, then 7 weapon icons, 19 paths in all.
 */
#include "game/ui/InterfacePictures.h"

#include <array>

namespace {

constexpr std::array<const char*, InterfacePictures::WEAPON_ICON_COUNT> WEAPON_ICON_NAMES = {
    "sword", "knife", "hammer", "spear", "bow", "wand", "dice"};

}  // namespace

// Index 10 or above gives the recovery mark, so the loop to DIGIT_COUNT ends on it.
std::string InterfacePictures::Digit(size_t index) {
    return index < 10 ? "Sprites/Digits/digit_" + std::to_string(index)
                      : std::string("Sprites/Digits/digit_recovery");
}

// The index is used unchecked and must be below WEAPON_ICON_COUNT.
std::string InterfacePictures::WeaponIcon(size_t weaponType) {
    return std::string("Sprites/Icons/weapon_") + WEAPON_ICON_NAMES[weaponType];
}

std::vector<std::string> InterfacePictures::OfDungeon() {
    std::vector<std::string> paths = {TOUCH_FLASH};
    for (size_t i = 0; i < DIGIT_COUNT; ++i) {
        paths.push_back(Digit(i));
    }
    for (size_t c = 0; c < WEAPON_ICON_COUNT; ++c) {
        paths.push_back(WeaponIcon(c));
    }
    return paths;
}
