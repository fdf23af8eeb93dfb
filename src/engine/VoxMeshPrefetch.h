#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/VoxMeshJobs.h"
#include "engine/VoxMesher.h"

namespace engine {

struct VoxModel;

// Meshes the models the game expects to show soon before a frame shows them:
// one after another on one helper thread, each ready as soon as it is done, so
// a scene left after a few frames finds most of its meshes made; without
// threads one model a step on the caller. The renderer takes the ready meshes
// a few a frame, or at once when a frame needs one.
class VoxMeshPrefetch {
public:
    using ModelList = std::vector<std::shared_ptr<const VoxModel>>;
    using Ready = std::pair<std::shared_ptr<const VoxModel>, VoxMesh>;

    explicit VoxMeshPrefetch(bool threads = VoxMeshJobs::HasThreads()) : mThreads(threads) {}
    // Lets the helper finish the model it is on, not the ones after it.
    ~VoxMeshPrefetch();
    VoxMeshPrefetch(const VoxMeshPrefetch&) = delete;
    VoxMeshPrefetch& operator=(const VoxMeshPrefetch&) = delete;

    // Once a frame: keeps the meshes finished since the last step and hands
    // the helper the upcoming models that are neither meshed (`hasMesh`),
    // ready nor in flight. Never waits for the helper.
    void Step(const ModelList& upcoming, const std::function<bool(const VoxModel&)>& hasMesh);
    bool IsReady(const VoxModel& model) const;
    // Handed to the helper and not ready yet.
    bool IsInFlight(const VoxModel& model) const;
    // A frame is about to mesh `model` with its other new models: true when
    // it should, false when the helper is on it already (TakeNeeded then
    // waits for that mesh). A model the helper has not begun is taken back.
    bool Withdraw(const VoxModel& model);
    // The mesh of a model a frame needs now: a ready one, or the one the
    // helper is on, waited for; none when it was neither (the model is
    // taken back from the helper, if it was handed to it).
    std::optional<VoxMesh> TakeNeeded(const VoxModel& model);
    // The ready mesh of a model, taken out; none when it is not ready.
    std::optional<VoxMesh> Take(const VoxModel& model);
    // Ready meshes in the order they were named, taken out while they stay
    // within `maxBytes` together (at least one, when any is ready).
    std::vector<Ready> TakeUpTo(size_t maxBytes);
    size_t GetReadyCount() const { return mReady.size(); }
    bool IsMeshing() const;

    // What a mesh's buffers and colours take.
    static size_t BytesOf(const VoxMesh& mesh);

private:
    // Moves the helper's finished meshes to the ready ones (under mMutex).
    void CollectLocked();
    void MeshQueued();

    bool mThreads;
    std::vector<Ready> mReady;  // the caller's alone
    // Shared with the helper, under mMutex.
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::shared_ptr<const VoxModel>> mQueue;
    std::shared_ptr<const VoxModel> mCurrent;  // being meshed
    std::vector<Ready> mDone;
    bool mStopping = false;
    std::thread mHelper;
};

}  // namespace engine
