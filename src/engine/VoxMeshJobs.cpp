/*
 * Spreads the meshing of a list of models over the calling thread and some helpers, which draw
 * indices from one shared counter until the list is used up. Start wraps that in a future, either
 * run on its own thread or deferred to the wait.
 */
#include "engine/VoxMeshJobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/BackgroundPriority.h"
#include "engine/UsableCores.h"

namespace engine {

bool VoxMeshJobs::HasThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

size_t VoxMeshJobs::HelperCount(size_t models, size_t maxHelpers) {
    if (!HasThreads() || models == 0) {
        return 0;
    }
    // The caller takes a share too, hence one less of both models and cores: 10 models on 4 cores
    // with at most 7 helpers give 3. The zero check above keeps models - 1 from wrapping around.
    return std::min({models - 1, UsableCores() - 1, maxHelpers});
}

std::vector<VoxMesh> VoxMeshJobs::BuildAll(const std::vector<const VoxModel*>& models,
                                           size_t maxHelpers) {
    std::vector<VoxMesh> meshes(models.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // Each index is handed out once, so the threads write to different elements and need no
        // lock.
        for (size_t i = next++; i < models.size(); i = next++) {
            meshes[i] = VoxMesher::Build(*models[i]);
        }
    };
    const size_t helperCount = HelperCount(models.size(), maxHelpers);
    std::vector<std::thread> helpers;
    helpers.reserve(helperCount);
    for (size_t i = 0; i < helperCount; ++i) {
        helpers.emplace_back(work);
    }
    work();
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return meshes;
}

std::future<std::vector<VoxMesh>> VoxMeshJobs::Start(std::vector<const VoxModel*> models,
                                                     size_t maxHelpers, Need need) {
    // Without threads the meshes are built when they are waited for, on the
    // waiting thread, whose priority stays as it is.
    if (!HasThreads()) {
        return std::async(std::launch::deferred, [models = std::move(models), maxHelpers] {
            return BuildAll(models, maxHelpers);
        });
    }
    return std::async(std::launch::async, [models = std::move(models), maxHelpers, need] {
        if (need == Need::AHEAD) {
            MoveThisThreadToBackground();
        }
        return BuildAll(models, maxHelpers);
    });
}

}  // namespace engine
