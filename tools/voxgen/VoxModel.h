#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Rgb.h"

namespace voxgen {

// A voxel model being built: a box of cells, each 0 (empty) or a palette
// index 1..255. Axes as in MagicaVoxel: x and y across, z up.
class VoxModel {
public:
    VoxModel() = default;
    VoxModel(int sizeX, int sizeY, int sizeZ);

    int SizeX() const { return mSizeX; }
    int SizeY() const { return mSizeY; }
    int SizeZ() const { return mSizeZ; }
    bool Inside(int x, int y, int z) const;

    uint8_t At(int x, int y, int z) const;
    Rgb ColourAt(int x, int y, int z) const { return mPalette[At(x, y, z)]; }
    bool Filled(int x, int y, int z) const { return At(x, y, z) != 0; }

    // Out-of-box writes are dropped, so recipes may draw past the edges.
    void Set(int x, int y, int z, Rgb colour);
    void SetIndex(int x, int y, int z, uint8_t index);
    void Clear(int x, int y, int z) { SetIndex(x, y, z, 0); }
    void FillBox(int x0, int y0, int z0, int x1, int y1, int z1, Rgb colour);  // inclusive corners
    void ClearBox(int x0, int y0, int z0, int x1, int y1, int z1);

    // Palette index for a colour, added on first use; the nearest existing
    // colour once all 255 slots are taken.
    uint8_t IndexOf(Rgb colour);
    const std::array<Rgb, 256>& Palette() const { return mPalette; }
    int PaletteCount() const { return mPaletteCount; }
    void SetPaletteEntry(int index, Rgb colour);

    int CountFilled() const;
    // `top` drawn over `base` (armour over the body); `top` alone when their sizes differ.
    static VoxModel Layered(const VoxModel& base, const VoxModel& top);
    const std::vector<uint8_t>& Cells() const { return mCells; }

private:
    size_t Offset(int x, int y, int z) const {
        return static_cast<size_t>(x) + static_cast<size_t>(y) * mSizeX +
               static_cast<size_t>(z) * mSizeX * mSizeY;
    }

    int mSizeX = 0;
    int mSizeY = 0;
    int mSizeZ = 0;
    std::vector<uint8_t> mCells;
    std::array<Rgb, 256> mPalette{};
    int mPaletteCount = 0;
};

}  // namespace voxgen
