#pragma once

#include <future>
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
    // BuildAll on a helper thread, so the caller can do other work meanwhile;
    // the models must outlive the result's wait.
    static std::future<std::vector<VoxMesh>> Start(std::vector<const VoxModel*> models);
};

}  // namespace engine
