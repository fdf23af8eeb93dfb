#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/VoxMeshJobs.h"
#include "engine/VoxMesher.h"

namespace engine {

struct VoxModel;

// Meshes the models the game expects to show soon before a frame shows them:
// a few at a time on one helper thread, so the frames drawn meanwhile keep
// their pace; without threads one model a step on the caller. The renderer
// takes the ready meshes a few a frame, or at once when a frame needs one.
class VoxMeshPrefetch {
public:
    using ModelList = std::vector<std::shared_ptr<const VoxModel>>;
    using Ready = std::pair<std::shared_ptr<const VoxModel>, VoxMesh>;

    // Models meshed together on the helper, small so a frame seldom needs one still in flight.
    static constexpr size_t kBatchSize = 4;

    explicit VoxMeshPrefetch(bool threads = VoxMeshJobs::HasThreads()) : mThreads(threads) {}
    ~VoxMeshPrefetch();
    VoxMeshPrefetch(const VoxMeshPrefetch&) = delete;
    VoxMeshPrefetch& operator=(const VoxMeshPrefetch&) = delete;

    // Once a frame: keeps the finished batch and starts the next of the
    // upcoming models that are neither meshed (`hasMesh`), ready nor in flight.
    void Step(const ModelList& upcoming, const std::function<bool(const VoxModel&)>& hasMesh);
    bool IsReady(const VoxModel& model) const;
    bool IsInFlight(const VoxModel& model) const;
    bool IsQueued(const VoxModel& model) const { return IsReady(model) || IsInFlight(model); }
    // Waits for the batch in flight (a frame needs one of its models now).
    void Finish();
    // The ready mesh of a model, taken out; none when it is not ready.
    std::optional<VoxMesh> Take(const VoxModel& model);
    // Ready meshes in the order they were named, taken out while they stay
    // within `maxBytes` together (at least one, when any is ready).
    std::vector<Ready> TakeUpTo(size_t maxBytes);
    size_t GetReadyCount() const { return mReady.size(); }
    bool IsMeshing() const { return mMeshing.valid(); }

    // What a mesh's buffers and colours take.
    static size_t BytesOf(const VoxMesh& mesh);

private:
    // Keeps the batch's meshes once it is done, or at once when `wait`.
    void Collect(bool wait);

    bool mThreads;
    ModelList mBatch;  // held while the helper meshes them
    std::future<std::vector<VoxMesh>> mMeshing;
    std::vector<Ready> mReady;
};

}  // namespace engine
