/*
 * Fills shapes into a voxel model by scanning a box around each one and testing the centre of
 * every cell against the radius. A shape looks its colour up once, then writes that index to the
 * cells that pass. Coordinates go to SetIndex as computed, negative ones included, with no
 * clipping here.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace voxgen {

void Shapes::Sphere(VoxModel& m, float cx, float cy, float cz, float r, Rgb colour) {
    const uint8_t index = m.IndexOf(colour);
    // The casts truncate towards zero, so the box is widened by one cell on each side to cover
    // fractional and negative bounds. The distance test drops the surplus.
    for (int z = static_cast<int>(cz - r) - 1; z <= static_cast<int>(cz + r) + 1; ++z) {
        for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
            for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
                // The centre of cell x is x + 0.5. With all centres at 8 and r 2, cells 6 to 9
                // pass in the row y = z = 8.
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, dz = z + 0.5f - cz;
                if (dx * dx + dy * dy + dz * dz <= r * r) {
                    m.SetIndex(x, y, z, index);
                }
            }
        }
    }
}

void Shapes::Cylinder(VoxModel& m, float cx, float cy, int z0, int z1, float r, Rgb colour) {
    Cone(m, cx, cy, z0, z1, r, r, colour);
}

void Shapes::Cone(VoxModel& m, float cx, float cy, int z0, int z1, float r0, float r1, Rgb colour) {
    const uint8_t index = m.IndexOf(colour);
    const float reach = std::max(r0, r1);
    for (int z = std::min(z0, z1); z <= std::max(z0, z1); ++z) {
        // Both end layers are drawn, and z0 may lie above z1. From radius 4 at z 0 to radius 2 at
        // z 4, layer 2 gets radius 3. A single layer uses r0, which avoids dividing zero by zero.
        const float t = z1 == z0 ? 0.0f : static_cast<float>(z - z0) / static_cast<float>(z1 - z0);
        const float r = r0 + (r1 - r0) * t;
        for (int y = static_cast<int>(cy - reach) - 1; y <= static_cast<int>(cy + reach) + 1; ++y) {
            for (int x = static_cast<int>(cx - reach) - 1; x <= static_cast<int>(cx + reach) + 1;
                 ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r) {
                    m.SetIndex(x, y, z, index);
                }
            }
        }
    }
}

void Shapes::Ring(VoxModel& m, float cx, float cy, int z0, int z1, float r0, float r1, Rgb colour) {
    const uint8_t index = m.IndexOf(colour);
    // Unlike in Cone, nothing is drawn when z0 is greater than z1.
    for (int z = z0; z <= z1; ++z) {
        for (int y = static_cast<int>(cy - r1) - 1; y <= static_cast<int>(cy + r1) + 1; ++y) {
            for (int x = static_cast<int>(cx - r1) - 1; x <= static_cast<int>(cx + r1) + 1; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                const float d2 = dx * dx + dy * dy;
                // Both limits are inclusive and compared as squares, which saves a square root per
                // cell.
                if (d2 <= r1 * r1 && d2 >= r0 * r0) {
                    m.SetIndex(x, y, z, index);
                }
            }
        }
    }
}

void Shapes::CylinderX(VoxModel& m, int x0, int x1, float cy, float cz, float r, Rgb colour) {
    const uint8_t index = m.IndexOf(colour);
    for (int x = x0; x <= x1; ++x) {
        for (int z = static_cast<int>(cz - r) - 1; z <= static_cast<int>(cz + r) + 1; ++z) {
            for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
                const float dy = y + 0.5f - cy, dz = z + 0.5f - cz;
                if (dy * dy + dz * dz <= r * r) {
                    m.SetIndex(x, y, z, index);
                }
            }
        }
    }
}

}  // namespace voxgen
