#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/VoxModel.h"

// Voxel models made in code for render tests and benchmarks.
class TestModels {
public:
    using Fill = std::function<uint8_t(int x, int y, int z)>;

    // Palette entries the makers below use.
    static constexpr uint8_t STONE = 1;
    static constexpr uint8_t STONE_DARK = 2;
    static constexpr uint8_t RED = 3;
    static constexpr uint8_t GREEN = 4;
    static constexpr uint8_t SKIN = 5;
    static constexpr uint8_t BLUE = 6;

    static std::shared_ptr<const engine::VoxModel> Make(int sx, int sy, int sz, const Fill& fill);
    static std::shared_ptr<const engine::VoxModel> Block(int size);
    static std::shared_ptr<const engine::VoxModel> Solid(int size, uint8_t color);
    static std::shared_ptr<const engine::VoxModel> Figure();
};
