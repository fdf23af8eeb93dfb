#pragma once

#include "BlockRecipes.h"
#include "Rgb.h"

namespace voxgen {

// The surface colours of one floor look: its walking surface, the sides of
// its blocks and the masonry of its walls.
class BlockPainter {
public:
    using Look = BlockRecipes::Look;

    explicit BlockPainter(Look look) : mLook(look) {}

    Rgb Top(int x, int y) const;
    // A side voxel at height z of a block whose top is at topZ; u runs along the face.
    Rgb Side(int u, int z, int topZ) const;
    Rgb Wall(int u, int z) const;
    Rgb WallCap(int x, int y) const;
    Rgb Inner() const;
    Rgb Hole() const;

private:
    Look mLook;
};

}  // namespace voxgen
