/*
 * Stores a box of cells as palette indices and keeps the palette that gives them colours. Drawing
 * by colour goes through IndexOf, which finds or adds the colour, while SetIndex writes a known
 * index as it is. Bounds are checked in the single-cell methods, and the box methods rely on that.
 * Index 0 means empty and is never handed out for a colour.
 */
#include "VoxModel.h"

#include <algorithm>
#include <climits>

namespace voxgen {

VoxModel::VoxModel(int sizeX, int sizeY, int sizeZ)
    : mSizeX(sizeX),
      mSizeY(sizeY),
      mSizeZ(sizeZ),
      mCells(static_cast<size_t>(sizeX) * sizeY * sizeZ, 0) {}

bool VoxModel::Inside(int x, int y, int z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < mSizeX && y < mSizeY && z < mSizeZ;
}

uint8_t VoxModel::At(int x, int y, int z) const {
    // Outside the box reads as empty, so callers can probe neighbours without checking the edges.
    return Inside(x, y, z) ? mCells[Offset(x, y, z)] : 0;
}

void VoxModel::Set(int x, int y, int z, Rgb colour) {
    // Checked before the lookup, so a dropped write adds no colour to the palette.
    if (Inside(x, y, z)) {
        mCells[Offset(x, y, z)] = IndexOf(colour);
    }
}

void VoxModel::SetIndex(int x, int y, int z, uint8_t index) {
    if (Inside(x, y, z)) {
        mCells[Offset(x, y, z)] = index;
    }
}

void VoxModel::FillBox(int x0, int y0, int z0, int x1, int y1, int z1, Rgb colour) {
    // Looked up once for the whole box, which also means the colour is added even when the box
    // lies fully outside.
    const uint8_t index = IndexOf(colour);
    for (int z = std::min(z0, z1); z <= std::max(z0, z1); ++z) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
                SetIndex(x, y, z, index);
            }
        }
    }
}

void VoxModel::ClearBox(int x0, int y0, int z0, int x1, int y1, int z1) {
    for (int z = std::min(z0, z1); z <= std::max(z0, z1); ++z) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
                SetIndex(x, y, z, 0);
            }
        }
    }
}

uint8_t VoxModel::IndexOf(Rgb colour) {
    for (int i = 1; i <= mPaletteCount; ++i) {
        if (mPalette[i] == colour) {
            return static_cast<uint8_t>(i);
        }
    }
    // The count is raised before storing, so the first colour lands in slot 1.
    if (mPaletteCount < 255) {
        mPalette[++mPaletteCount] = colour;
        return static_cast<uint8_t>(mPaletteCount);
    }
    int best = 1;
    int bestDistance = INT_MAX;
    for (int i = 1; i <= mPaletteCount; ++i) {
        const int dr = mPalette[i].r - colour.r;
        const int dg = mPalette[i].g - colour.g;
        const int db = mPalette[i].b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        // Squared distance in RGB; with a strict comparison the lowest index wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

void VoxModel::SetPaletteEntry(int index, Rgb colour) {
    if (index >= 1 && index <= 255) {
        mPalette[index] = colour;
        // The count becomes the highest index set. Setting entry 10 in an empty palette makes 1 to
        // 9 count as used with their default colour.
        mPaletteCount = std::max(mPaletteCount, index);
    }
}

int VoxModel::CountFilled() const {
    return static_cast<int>(
        std::count_if(mCells.begin(), mCells.end(), [](uint8_t c) { return c != 0; }));
}

VoxModel VoxModel::Layered(const VoxModel& base, const VoxModel& top) {
    if (base.SizeX() != top.SizeX() || base.SizeY() != top.SizeY() || base.SizeZ() != top.SizeZ()) {
        return top;
    }
    // A fresh palette holds the colours of both.
    VoxModel out(top.SizeX(), top.SizeY(), top.SizeZ());
    for (int z = 0; z < top.SizeZ(); ++z) {
        for (int y = 0; y < top.SizeY(); ++y) {
            for (int x = 0; x < top.SizeX(); ++x) {
                if (top.Filled(x, y, z)) {
                    // Written by colour, not index, because the same index can mean different
                    // colours in the two models.
                    out.Set(x, y, z, top.ColourAt(x, y, z));
                } else if (base.Filled(x, y, z)) {
                    out.Set(x, y, z, base.ColourAt(x, y, z));
                }
            }
        }
    }
    return out;
}

}  // namespace voxgen
