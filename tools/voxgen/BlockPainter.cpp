/*
 * Chooses the colour of a single voxel on a block from its position, the surface it lies on and
 * the block's look. Each surface method draws noise from the coordinates, with a number for the
 * surface and a seed based on the look, then switches on the look to pick a pattern. Most colours
 * go through Vary for grain, and IsMortar supplies the brick joints. Within a case the first
 * matching test wins, so the order of the tests decides what covers what.
 */
#include "BlockPainter.h"

#include <cstdlib>

#include "Noise.h"

namespace voxgen {

namespace {

using Look = BlockRecipes::Look;

// For n between 0 and 1 the brightness stays centred on the given colour: an amount of 0.2 spans
// factors 0.9 to 1.1.
Rgb Vary(Rgb c, float n, float amount) {
    return c.Shade(1.0f - amount * 0.5f + n * amount);
}

// Running-bond bricks: rows `rowH` high, bricks `len` long, a mortar line between.
bool IsMortar(int u, int z, int len, int rowH) {
    // With len 10 and rowH 5, the joints of the first row fall at u = 0 and 10, and those of the
    // next at 5 and 15. The line z % rowH == 0 is mortar along its whole length.
    const int row = z / rowH;
    const int offset = (row % 2) * (len / 2);
    return z % rowH == 0 || (u + offset) % len == 0;
}

}  // namespace

Rgb BlockPainter::Top(int x, int y) const {
    const float n = Noise::At(x, y, 0, static_cast<uint32_t>(mLook) + 11);
    switch (mLook) {
        case Look::Plain: {
            if (n > 0.985f) {
                return Rgb::Hex(0xF8F0A0);  // a daisy now and then
            }
            return Vary(Rgb::Hex(0x6CB848), n, 0.25f);
        }
        case Look::Forest: {
            const bool seam = y % 5 == 0;
            // Integer division gives each 3 by 3 patch one value, so moss grows in clumps. It is
            // tested before the seam and covers it.
            const float moss = Noise::At(x / 3, y / 3, 1, 7);
            if (moss > 0.45f) {
                return Vary(Rgb::Hex(0x3E7A34), n, 0.3f);
            }
            return seam ? Rgb::Hex(0x5A3A20) : Vary(Rgb::Hex(0x9A6A3C), n, 0.15f);
        }
        case Look::Cave:
            // The shade uses a second noise value, because n is above 0.9 for every light stone
            // and would brighten them all alike.
            return Vary(
                n > 0.9f ? Rgb::Hex(0x5C5650) : Rgb::Hex(0x46423E), Noise::At(x, y, 2, 5), 0.3f);
        case Look::Waterway: {
            if (x % 5 == 0 || y % 5 == 0) {
                return Rgb::Hex(0x1C3C64);
            }
            if (n > 0.93f) {
                return Rgb::Hex(0xC8ECFF);  // wet shine
            }
            // Noise by tile number gives each tile one even shade between the grid lines.
            return Vary(Rgb::Hex(0x3C78C0), Noise::At(x / 5, y / 5, 3, 1), 0.2f);
        }
        case Look::Temple: {
            if (x == 0 || y == 0 || x == BlockRecipes::SIDE - 1 || y == BlockRecipes::SIDE - 1) {
                return Rgb::Hex(0xE0B040);  // gold inlay around each slab
            }
            // n * 2 truncates to 0 or 1, so the vein sits where the remainder is 0 or 1 depending
            // on the noise, which makes the diagonal line ragged.
            const bool vein = std::abs((x + y * 2) % 13 - static_cast<int>(n * 2)) == 0;
            return vein ? Rgb::Hex(0xC8C4CC) : Vary(Rgb::Hex(0xF2F0EC), n, 0.06f);
        }
        case Look::Volcano: {
            // Cracks are chosen in 2 by 2 cells, while n varies the glow voxel by voxel inside
            // them.
            const float crack = Noise::At(x / 2, y / 2, 4, 9);
            if (crack > 0.86f) {
                return n > 0.5f ? Rgb::Hex(0xFF8A20) : Rgb::Hex(0xF04A10);
            }
            return Vary(Rgb::Hex(0x3A3434), n, 0.3f);
        }
        case Look::Lucifer: {
            // Every ninth diagonal, broken where n is 0.3 or less. Tested before the grid, so
            // veins run across its lines.
            if ((x + y) % 9 == 0 && n > 0.3f) {
                return Rgb::Hex(0xD01830);  // red veins
            }
            if (x % 10 == 0 || y % 10 == 0) {
                return Rgb::Hex(0x180C20);
            }
            return Vary(Rgb::Hex(0x3A2050), n, 0.2f);
        }
    }
    return {};
}

Rgb BlockPainter::Side(int u, int z, int topZ) const {
    const float n = Noise::At(u, z, 5, static_cast<uint32_t>(mLook) + 3);
    // Counts down from the top edge, where it is 0, so a rim keeps its thickness whatever the
    // block's height.
    const int depth = topZ - z;
    switch (mLook) {
        case Look::Plain:
            // The top two rows are all grass; the next two are grass only where the noise is high,
            // giving a ragged lower edge.
            if (depth < 2 || (depth < 4 && n > 0.5f)) {
                return Vary(Rgb::Hex(0x5AA840), n, 0.2f);
            }
            return IsMortar(u, z, 10, 5) ? Rgb::Hex(0x6A6660) : Vary(Rgb::Hex(0xA09A90), n, 0.15f);
        case Look::Forest:
            if (depth < 2 || (depth < 3 && n > 0.4f)) {
                return Vary(Rgb::Hex(0x3E7A34), n, 0.2f);
            }
            return (z % 5 == 0) ? Rgb::Hex(0x4A2E18)
                                : Vary(Rgb::Hex(0x7A5030), n, 0.2f);  // stacked logs
        case Look::Cave:
            return Vary((z / 4) % 2 ? Rgb::Hex(0x3A3632) : Rgb::Hex(0x4A4540), n, 0.3f);
        case Look::Waterway:
            if (depth == 0) {
                return Rgb::Hex(0x5A98D8);
            }
            return IsMortar(u, z, 10, 5) ? Rgb::Hex(0x1C3050) : Vary(Rgb::Hex(0x305C90), n, 0.2f);
        case Look::Temple:
            if (depth < 2) {
                return Rgb::Hex(0xE0B040);
            }
            return IsMortar(u, z, 20, 10) ? Rgb::Hex(0xC8C4C0) : Vary(Rgb::Hex(0xE8E6E0), n, 0.06f);
        case Look::Volcano:
            // Measured from z and not from depth, so the glow stays in the lowest three rows of
            // the block.
            if (z < 3 && n > 0.4f) {
                return Rgb::Hex(0xE05010);  // glow from below
            }
            return (u % 4 == 0) ? Rgb::Hex(0x201C1C)
                                : Vary(Rgb::Hex(0x383030), n, 0.25f);  // basalt columns
        case Look::Lucifer:
            return IsMortar(u, z, 10, 5) ? Rgb::Hex(0x901020) : Vary(Rgb::Hex(0x2C1838), n, 0.2f);
    }
    return {};
}

// Takes no top height, so unlike Side it draws no rim; its patterns depend on u and z alone.
Rgb BlockPainter::Wall(int u, int z) const {
    const float n = Noise::At(u, z, 6, static_cast<uint32_t>(mLook) + 17);
    switch (mLook) {
        case Look::Plain:
            return IsMortar(u, z, 10, 5) ? Rgb::Hex(0x6A6660) : Vary(Rgb::Hex(0xB4AEA4), n, 0.15f);
        case Look::Forest:
            if (n > 0.8f) {
                return Rgb::Hex(0x3E7A34);  // ivy
            }
            return (u % 5 == 0) ? Rgb::Hex(0x4A2E18)
                                : Vary(Rgb::Hex(0x8A5A34), n, 0.2f);  // log palisade
        case Look::Cave:
            return Vary(Rgb::Hex(0x4E4844), n, 0.35f);
        case Look::Waterway:
            return IsMortar(u, z, 10, 5) ? Rgb::Hex(0x1C3050) : Vary(Rgb::Hex(0x3A6CA8), n, 0.2f);
        case Look::Temple:
            // A gold band one voxel high, repeated every 20 rows: z = 18, 38 and so on.
            if (z % 20 == 18) {
                return Rgb::Hex(0xE0B040);
            }
            return (u % 10 == 0) ? Rgb::Hex(0xD0CCC8)
                                 : Vary(Rgb::Hex(0xF0EEE8), n, 0.05f);  // fluted pillars
        case Look::Volcano:
            if (n > 0.94f) {
                return Rgb::Hex(0xFF7020);
            }
            return (u % 4 == 0) ? Rgb::Hex(0x201C1C) : Vary(Rgb::Hex(0x403636), n, 0.25f);
        case Look::Lucifer:
            return IsMortar(u, z, 10, 5) ? Rgb::Hex(0xB01428) : Vary(Rgb::Hex(0x301A40), n, 0.2f);
    }
    return {};
}

// Looks that return a bare colour have an even cap; the others get grain from the noise.
Rgb BlockPainter::WallCap(int x, int y) const {
    const float n = Noise::At(x, y, 7, static_cast<uint32_t>(mLook));
    switch (mLook) {
        case Look::Plain:
            return Vary(Rgb::Hex(0xC8C2B8), n, 0.1f);
        case Look::Forest:
            return Vary(Rgb::Hex(0x4A8A3C), n, 0.3f);
        case Look::Cave:
            return Vary(Rgb::Hex(0x5A544E), n, 0.3f);
        case Look::Waterway:
            return Rgb::Hex(0x78B0E8);
        case Look::Temple:
            return Rgb::Hex(0xE8C050);
        case Look::Volcano:
            return Vary(Rgb::Hex(0x4A4040), n, 0.2f);
        case Look::Lucifer:
            return Rgb::Hex(0x601848);
    }
    return {};
}

Rgb BlockPainter::Inner() const {
    // Position 1, 1 misses the joints and seams at 0, and a top of 100 puts it far below any rim,
    // so this is the side's body colour, darkened. For Volcano, z = 1 lies in the glow rows, so
    // the noise there decides. One look gives one fixed colour.
    return Side(1, 1, 100).Shade(0.6f);
}

Rgb BlockPainter::Hole() const {
    return Rgb::Hex(0x0A0A0E);
}

}  // namespace voxgen
