#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A voxel model as read from a MagicaVoxel .vox file (its first model).
// Axes are the file's: x, y across, z up. Index 0 is empty; others point
// into the palette (RGBA8, packed as r | g << 8 | b << 16 | a << 24).
struct VoxModel {
    int mSizeX = 0;
    int mSizeY = 0;
    int mSizeZ = 0;
    std::vector<uint8_t> mVoxels;  // x + y * sizeX + z * sizeX * sizeY
    std::array<uint32_t, 256> mPalette{};

    bool Empty() const { return mVoxels.empty(); }
    uint8_t At(int x, int y, int z) const {
        if (x < 0 || y < 0 || z < 0 || x >= mSizeX || y >= mSizeY || z >= mSizeZ) {
            return 0;
        }
        return mVoxels[static_cast<size_t>(x + y * mSizeX + z * mSizeX * mSizeY)];
    }

    // Parses a .vox file; a bad or truncated one gives an empty model and the
    // reason in `error`.
    static VoxModel Parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static const std::array<uint32_t, 256>& DefaultPalette();
};

}  // namespace engine
