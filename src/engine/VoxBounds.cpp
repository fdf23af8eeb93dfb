#include "engine/VoxBounds.h"

#include <algorithm>

namespace engine {

VoxBounds VoxBounds::Filled(const VoxModel& model) {
    int lo[3] = {model.mSizeX, model.mSizeY, model.mSizeZ};
    int hi[3] = {-1, -1, -1};
    for (int z = 0; z < model.mSizeZ; ++z) {
        for (int y = 0; y < model.mSizeY; ++y) {
            for (int x = 0; x < model.mSizeX; ++x) {
                if (model.At(x, y, z) == 0) {
                    continue;
                }
                const int p[3] = {x, y, z};
                for (int a = 0; a < 3; ++a) {
                    lo[a] = std::min(lo[a], p[a]);
                    hi[a] = std::max(hi[a], p[a] + 1);
                }
            }
        }
    }
    if (hi[0] < 0) {
        return {};
    }
    // File x is x, file y is z, file z is up.
    const float cx = model.mSizeX * 0.5f;
    const float cy = model.mSizeY * 0.5f;
    return {{lo[0] - cx, static_cast<float>(lo[2]), lo[1] - cy},
            {hi[0] - cx, static_cast<float>(hi[2]), hi[1] - cy},
            false};
}

Vec3 VoxBounds::VoxelCentre(const VoxModel& model, int x, int y, int z) {
    return {x + 0.5f - model.mSizeX * 0.5f, z + 0.5f, y + 0.5f - model.mSizeY * 0.5f};
}

}  // namespace engine
