#pragma once

#include <array>

#include "engine/Math.h"
#include "game/ids/ColorId.h"

// Named display colours.
struct ColorMaster {
    static const std::array<engine::Color, 9> PARAM_MAP;

    // White for anything outside ColorId.
    static const engine::Color& GetColor(ColorId::ID id);
};
