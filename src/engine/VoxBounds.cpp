#include "engine/VoxBounds.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {

VoxBounds VoxBounds::Filled(const VoxModel& model) {
    if (model.mSizeX <= 0 || model.mSizeY <= 0 || model.mSizeZ <= 0 ||
        model.mVoxels.size() < static_cast<size_t>(model.mSizeX) *
                                   static_cast<size_t>(model.mSizeY) *
                                   static_cast<size_t>(model.mSizeZ)) {
        return {};
    }
    int lo[3] = {model.mSizeX, model.mSizeY, model.mSizeZ};
    int hi[3] = {-1, -1, -1};
    // Row by row along x, where the voxels lie side by side: a building's
    // hundreds of thousands are scanned on the field's first frame.
    const auto filled = [](uint8_t voxel) { return voxel != 0; };
    const uint8_t* row = model.mVoxels.data();
    for (int z = 0; z < model.mSizeZ; ++z) {
        for (int y = 0; y < model.mSizeY; ++y, row += model.mSizeX) {
            const uint8_t* end = row + model.mSizeX;
            const uint8_t* first = std::find_if(row, end, filled);
            if (first == end) {
                continue;
            }
            const auto last = std::find_if(std::make_reverse_iterator(end),
                                           std::make_reverse_iterator(first), filled);
            lo[0] = std::min(lo[0], static_cast<int>(first - row));
            hi[0] = std::max(hi[0], static_cast<int>(last.base() - row));
            lo[1] = std::min(lo[1], y);
            hi[1] = std::max(hi[1], y + 1);
            lo[2] = std::min(lo[2], z);
            hi[2] = std::max(hi[2], z + 1);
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
