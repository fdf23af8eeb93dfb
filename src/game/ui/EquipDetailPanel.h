/*
 * Declares the panel that presents one weapon, armor or ring. Each kind has its own Init call,
 * with the arguments that kind needs, and the getters read back the level, price and name kept in
 * private members. Before anything is stored there, the numbers read 0 and the strings are empty.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "game/ids/ArmorId.h"
#include "game/ids/RingId.h"
#include "game/ids/WeaponId.h"
#include "game/ids/WeaponTypeId.h"

// A forward declaration is enough for the pointer below; code that calls into the ratio panel
// needs its full header.
class WeaponRatioPanel;

// The selected piece: name, level, powers or guards, bonuses and attacks,
// and the price it sells for.
class EquipDetailPanel : public engine::Behaviour {
public:
    // Sizes the icon array, so valid icon indices run from 0 to 6.
    static constexpr int WEAPON_TYPE_NUM = 7;

    // Shared ownership keeps the icons loaded as long as the panel holds them, unlike the raw
    // widget pointers below, which start null.
    std::array<std::shared_ptr<const engine::Sprite>, WEAPON_TYPE_NUM> SPRITE_WEAPON_ICON_LIST{};
    engine::UiText* TXT_NAME = nullptr;
    engine::UiText* TXT_LEVEL = nullptr;
    engine::UiText* TXT_LINE1_A = nullptr;
    engine::UiText* TXT_LINE1_B = nullptr;
    engine::UiText* TXT_LINE2_A = nullptr;
    engine::UiText* TXT_LINE2_B = nullptr;
    engine::UiText* TXT_LINE3_A = nullptr;
    engine::UiText* TXT_LINE3_B = nullptr;
    engine::UiImage* IMG_WEAPON_TYPE_ICON = nullptr;
    WeaponRatioPanel* WEAPON_RATIO_PANEL = nullptr;

    void InitWeaponDetail(WeaponId::ID id, int level, int eigenvalue);
    void InitArmorDetail(ArmorId::ID id, int level, int eigenvalue,
                         WeaponTypeId::ID equipWeaponType);
    void InitRingDetail(RingId::ID id, int level);

    int GetEquipLevel() const { return mEquipLevel; }
    int GetEquipPriceValue() const { return mEquipPriceValue; }
    // Returns a reference to the member, so copy it if the text must outlive the panel or its next
    // change.
    const std::string& GetEquipPrice() const { return mEquipPrice; }
    const std::string& GetEquipName() const { return mEquipName; }

    // "x1.45" from a bonus percent, in full-width digits after the label.
    static std::string FormatBonus(int percent, bool eng);

private:
    void SetPrice(int price);
    void SetWeaponIcon(int weaponType);

    int mEquipLevel = 0;
    int mEquipPriceValue = 0;
    std::string mEquipPrice;
    std::string mEquipName;
};
