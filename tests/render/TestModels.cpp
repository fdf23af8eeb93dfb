/*
 * Builds small voxel models from code: Make asks a fill function for the palette index of each
 * voxel, and the other makers only supply that function. The models share one palette, the default
 * with the named entries replaced.
 */
#include "TestModels.h"

namespace {

std::array<uint32_t, 256> TestPalette() {
    std::array<uint32_t, 256> palette = engine::VoxModel::DefaultPalette();
    // Red sits in the lowest byte and alpha in the highest: RED, 0xFF2020E0, has 0xE0 as its red.
    palette[TestModels::STONE] = 0xFF8A8680u;
    palette[TestModels::STONE_DARK] = 0xFF5E5A56u;
    palette[TestModels::RED] = 0xFF2020E0u;
    palette[TestModels::GREEN] = 0xFF30D040u;
    palette[TestModels::SKIN] = 0xFF8CB4F0u;
    palette[TestModels::BLUE] = 0xFFE06030u;
    return palette;
}

}  // namespace

std::shared_ptr<const engine::VoxModel> TestModels::Make(int sx, int sy, int sz, const Fill& fill) {
    auto model = std::make_shared<engine::VoxModel>();
    model->mSizeX = sx;
    model->mSizeY = sy;
    model->mSizeZ = sz;
    model->mPalette = TestPalette();
    model->mVoxels.resize(static_cast<size_t>(sx * sy * sz));
    for (int z = 0; z < sz; ++z) {
        for (int y = 0; y < sy; ++y) {
            for (int x = 0; x < sx; ++x) {
                // x runs fastest, then y, then z: in a 6 x 4 x 12 model, (1, 2, 3) lands at 1 + 12
                // + 72 = 85.
                model->mVoxels[static_cast<size_t>(x + y * sx + z * sx * sy)] = fill(x, y, z);
            }
        }
    }
    return model;
}

std::shared_ptr<const engine::VoxModel> TestModels::Block(int size) {
    // Stone with darker mortar lines, like a dungeon wall.
    return Make(size, size, size, [size](int x, int y, int z) {
        // Needs a size of at least 2, or size / 2 is zero. Upright lines follow x and y in turn:
        // at size 8, layers 1 to 3 have them where x is 0 or 4, layers 5 to 7 where y is.
        const bool mortar = z % 4 == 0 || ((z / 4) % 2 == 0 ? x : y) % (size / 2) == 0;
        return mortar ? STONE_DARK : STONE;
    });
}

std::shared_ptr<const engine::VoxModel> TestModels::Solid(int size, uint8_t color) {
    return Make(size, size, size, [color](int, int, int) { return color; });
}

std::shared_ptr<const engine::VoxModel> TestModels::Figure() {
    // Legs, a red body, a head.
    return Make(6, 4, 12, [](int x, int y, int z) -> uint8_t {
        if (z < 4) {
            return (x == 1 || x == 4) && y >= 1 && y <= 2 ? BLUE : 0;
        }
        if (z < 9) {
            return RED;
        }
        return x >= 1 && x <= 4 ? SKIN : 0;
    });
}
