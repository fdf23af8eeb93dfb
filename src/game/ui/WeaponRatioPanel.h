/*
 * Holds one icon and one ratio text for each of seven weapon types, both arrays indexed by weapon
 * type; slots start null and null ones are passed over.
 */
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

// An armour's amplifier per weapon class, the held class lit.
class WeaponRatioPanel : public engine::Behaviour {
public:
    static constexpr int WEAPON_TYPE_NUM = 7;
    static constexpr float NON_CURRENT_OPACITY = 0.5f;

    std::array<engine::UiImage*, WEAPON_TYPE_NUM> IMG_ICON_LIST{};
    std::array<engine::UiText*, WEAPON_TYPE_NUM> TXT_RATIO_LIST{};

    void SetWeaponRatio(int weaponType, int rank);
    void SetCurrentWeapon(int weaponType);
};
