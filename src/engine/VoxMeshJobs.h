#pragma once

#include <cstddef>
#include <future>
#include <vector>

#include "engine/VoxMesher.h"

namespace engine {

struct VoxModel;

// Meshes several models side by side: a scene's first frame meets dozens of
// models at once, and each one's mesh depends on that model alone.
class VoxMeshJobs {
public:
    // A few helpers are enough: the models are small and the machine has other work.
    static constexpr size_t kMaxHelpers = 7;

    // False in a build without threads, where Start's meshes are built when waited for.
    static bool HasThreads();
    // Helpers BuildAll starts beside the caller for `models` models: one model
    // each at most, and one core each of those this process may use.
    static size_t HelperCount(size_t models, size_t maxHelpers = kMaxHelpers);
    // One mesh per model, in the models' order, on the caller and up to `maxHelpers` threads.
    static std::vector<VoxMesh> BuildAll(const std::vector<const VoxModel*>& models,
                                         size_t maxHelpers = kMaxHelpers);
    // How soon the meshes are needed: by the frame being drawn, or later
    // (meshing ahead runs behind the frames' threads).
    enum class Need { NOW, AHEAD };
    // BuildAll on a helper thread, so the caller can do other work meanwhile;
    // the models must outlive the result's wait.
    static std::future<std::vector<VoxMesh>> Start(std::vector<const VoxModel*> models,
                                                   size_t maxHelpers = kMaxHelpers,
                                                   Need need = Need::NOW);
};

}  // namespace engine
