#pragma once

#include "engine/Math.h"
#include "engine/VoxModel.h"

namespace engine {

// The box around a model's filled voxels in its drawn local space (x, y up,
// z; the origin at the footprint's centre, as ModelRenderer places it).
struct VoxBounds {
    Vec3 mMin;
    Vec3 mMax;
    bool mEmpty = true;

    static VoxBounds Filled(const VoxModel& model);
    // The file's voxel (x, y across, z up) in that local space: its middle.
    static Vec3 VoxelCentre(const VoxModel& model, int x, int y, int z);
};

}  // namespace engine
