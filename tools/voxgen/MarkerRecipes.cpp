#include "MarkerRecipes.h"

#include "Shapes.h"

namespace voxgen {

VoxModel MarkerRecipes::RedCone() {
    // Point down, so it reads as "here" from above the cell; a stripe shows the spin.
    VoxModel m(9, 9, 12);
    Shapes::Cone(m, 4.5f, 4.5f, 0, 11, 0.6f, 4.5f, Rgb::Hex(0xE02828));
    for (int z = 3; z < 12; ++z) {
        m.Set(4, 0 + (z < 7 ? 2 : 0), z, Rgb::Hex(0xFF8080));
    }
    Shapes::Cylinder(m, 4.5f, 4.5f, 11, 11, 3.2f, Rgb::Hex(0xA01818));
    return m;
}

VoxModel MarkerRecipes::AttackRange() {
    // A flat square frame with bright corners, one cell wide at figure scale.
    constexpr int N = 16;
    VoxModel m(N, N, 2);
    const Rgb edge = Rgb::Hex(0xF8A020);
    const Rgb corner = Rgb::Hex(0xFFF0A0);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const bool rim = x < 2 || y < 2 || x >= N - 2 || y >= N - 2;
            const bool isCorner = (x < 4 || x >= N - 4) && (y < 4 || y >= N - 4);
            if (rim) {
                m.Set(x, y, 0, isCorner ? corner : edge);
                if (isCorner) {
                    m.Set(x, y, 1, corner);
                }
            }
        }
    }
    Shapes::Cylinder(m, N / 2.0f, N / 2.0f, 0, 0, 2.0f, edge);
    return m;
}

}  // namespace voxgen
