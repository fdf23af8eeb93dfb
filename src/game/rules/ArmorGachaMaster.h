#pragma once

#include <array>
#include <span>

#include "game/ids/ArmorGachaId.h"
#include "game/ids/ArmorId.h"
#include "game/ids/FloorTypeId.h"

// The armor lotteries of rewards and chests. A pick is uniform over a list's
// entries, so a piece listed twice is twice as likely; every pick is seeded.
struct ArmorGachaMaster {
    static constexpr size_t GACHA_NUM = static_cast<size_t>(ArmorGachaId::ID::LUCIFER) + 1;
    static const std::array<std::span<const ArmorId::ID>, GACHA_NUM> PARAM_MAP;

    // HEROARMOR for an identifier without a list.
    static ArmorId::ID GetGachaArmor(ArmorGachaId::ID id, int seed);
    // The lottery of a floor theme: forest earth, cave dark, waterway water,
    // temple light, volcano fire, anything else the NORMAL list.
    static ArmorId::ID GetGachaArmorByFloorType(FloorTypeId::ID floorType, int seed);
};
