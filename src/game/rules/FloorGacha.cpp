#include "game/rules/FloorGacha.h"

#include <array>
#include <cstddef>

#include "game/ids/WeaponGachaId.h"

namespace {
using G = WeaponGachaId::ID;

constexpr std::array<G, static_cast<size_t>(FloorTypeId::ID::NUM)> FLOOR_GACHA = {
    G::NORMAL,  // ZERO
    G::NORMAL,  // PLAIN
    G::EARTH,   // FOREST
    G::DARK,    // CAVE
    G::WATER,   // WATERWAY
    G::LIGHT,   // TEMPLE
    G::FIRE,    // VOLCANO
    G::NORMAL,  // LUCIFER: the palace's own lottery is for its chests only
};
}  // namespace

int FloorGacha::GetGachaNo(FloorTypeId::ID floorType) {
    const auto index = static_cast<size_t>(floorType);
    return static_cast<int>(index < FLOOR_GACHA.size() ? FLOOR_GACHA[index] : G::NORMAL);
}
