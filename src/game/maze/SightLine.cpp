/*
 * Samples three lines from the camera to the hero on the ground plane, ignoring height, and
 * gathers the grid cells they cross.
 */
#include "game/maze/SightLine.h"

#include <algorithm>
#include <cmath>

#include "game/frame/GameConst.h"

SightLine::Cell SightLine::CellAt(float worldX, float worldZ) {
    // Cells are centred on their grid points.
    return {static_cast<int>(std::floor(worldX / GameConst::BLOCK_INTERVAL + 0.5f)),
            static_cast<int>(std::floor(worldZ / GameConst::BLOCK_INTERVAL + 0.5f))};
}

std::vector<SightLine::Cell> SightLine::CellsBetween(engine::Vec3 eye, engine::Vec3 hero) {
    const float dx = hero.x - eye.x;
    const float dz = hero.z - eye.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    const Cell own = CellAt(hero.x, hero.z);
    std::vector<Cell> cells;
    // Also keeps `length` and `steps` from being zero in the divisions below.
    if (length < SAMPLE_STEP) {
        return cells;
    }
    // Sideways offset at right angles to the view: dx 3 and dz 4 give (-2, 1.5).
    const float sideX = -dz / length * SIDE_REACH;
    const float sideZ = dx / length * SIDE_REACH;
    const int steps = static_cast<int>(length / SAMPLE_STEP);
    for (const float side : {0.0f, -1.0f, 1.0f}) {
        const float toX = hero.x + sideX * side;
        const float toZ = hero.z + sideZ * side;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const Cell cell = CellAt(eye.x + (toX - eye.x) * t, eye.z + (toZ - eye.z) * t);
            if (cell != own && std::find(cells.begin(), cells.end(), cell) == cells.end()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}
