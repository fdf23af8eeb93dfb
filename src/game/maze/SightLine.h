#pragma once

#include <utility>
#include <vector>

#include "engine/Math.h"

// The cells the view from the camera to the hero passes over: whatever stands
// there must be see-through for the hero to show. The view is taken to the
// hero's middle and to both of its sides, so a wall corner cannot cut off
// half the body.
class SightLine {
public:
    using Cell = std::pair<int, int>;  // x, z

    static constexpr float SIDE_REACH = 2.5f;    // scene units either side: his half width
    static constexpr float SAMPLE_STEP = 0.25f;  // scene units between looks along the view

    // The cells between `eye` and `hero` (world positions), without the hero's own.
    static std::vector<Cell> CellsBetween(engine::Vec3 eye, engine::Vec3 hero);
    static Cell CellAt(float worldX, float worldZ);
};
