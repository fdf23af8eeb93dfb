#pragma once

#include <vector>

#include "engine/VoxMesher.h"

namespace engine {

struct VoxModel;

// Meshes several models side by side: a scene's first frame meets dozens of
// models at once, and each one's mesh depends on that model alone.
class VoxMeshJobs {
public:
    // One mesh per model, in the models' order.
    static std::vector<VoxMesh> BuildAll(const std::vector<const VoxModel*>& models);
};

}  // namespace engine
