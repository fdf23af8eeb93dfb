/*
 * Stores the display colours by ColorId position and returns them by reference, so a new row must
 * go in at its identifier's place.
 */
#include "game/data/ColorMaster.h"

constinit const std::array<engine::Color, 9> ColorMaster::PARAM_MAP = {{
    {0.0f, 0.0f, 0.0f, 1.0f},     // BLACK
    {1.0f, 1.0f, 1.0f, 1.0f},     // WHITE
    {1.0f, 0.25f, 0.0f, 1.0f},    // ELEMENTAL_FIRE
    {0.0f, 0.65f, 1.0f, 1.0f},    // ELEMENTAL_WATER
    {0.5f, 0.375f, 0.25f, 1.0f},  // ELEMENTAL_EARTH
    {1.0f, 1.0f, 0.0f, 1.0f},     // ELEMENTAL_LIGHT
    {0.75f, 0.25f, 1.0f, 1.0f},   // ELEMENTAL_DARK
    {0.0f, 1.0f, 0.0f, 1.0f},     // HP_BAR
    {1.0f, 0.75f, 0.0f, 1.0f},    // STAMINA_BAR
}};

const engine::Color& ColorMaster::GetColor(ColorId::ID id) {
    // As size_t a negative identifier becomes huge, so one comparison covers both ends.
    const auto index = static_cast<size_t>(id);
    return index < PARAM_MAP.size() ? PARAM_MAP[index]
                                    : PARAM_MAP[static_cast<size_t>(ColorId::ID::WHITE)];
}
