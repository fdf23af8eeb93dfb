#pragma once

#include <array>
#include <span>

#include "game/ids/FloorTypeId.h"
#include "game/ids/WeaponGachaId.h"
#include "game/ids/WeaponId.h"

// The weapon lotteries of rewards and chests. A pick is uniform over a list's
// entries, so a piece listed twice is twice as likely; every pick is seeded.
struct WeaponGachaMaster {
    static constexpr size_t GACHA_NUM = static_cast<size_t>(WeaponGachaId::ID::LUCIFER) + 1;
    static const std::array<std::span<const WeaponId::ID>, GACHA_NUM> PARAM_MAP;

    // LONGSWORD for an identifier without a list.
    static WeaponId::ID GetGachaWeapon(WeaponGachaId::ID id, int seed);
    // The lottery of a floor theme: forest earth, cave dark, waterway water,
    // temple light, volcano fire, anything else the NORMAL list.
    static WeaponId::ID GetGachaWeaponByFloorType(FloorTypeId::ID floorType, int seed);
};
