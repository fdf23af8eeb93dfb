/*
 * Meshes upcoming models ahead on one helper thread, or one per Step on the caller without
 * threads. A model moves from mQueue to mCurrent to mDone under the mutex, and the caller's side
 * then collects it into mReady, from where the meshes are taken. The helper does not touch mReady,
 * so it is used without the lock, and the methods that use it must stay on one thread. The same
 * condition variable wakes the helper for new work and a caller waiting for a mesh.
 */
#include "engine/VoxMeshPrefetch.h"

#include <algorithm>

#include "engine/BackgroundPriority.h"
#include "engine/VoxModel.h"

namespace engine {

namespace {

const VoxModel* ModelOf(const VoxMeshPrefetch::Ready& ready) {
    return ready.first.get();
}

const VoxModel* ModelOf(const std::shared_ptr<const VoxModel>& model) {
    return model.get();
}

// Models are matched by address, not by content.
template <typename List>
auto FindModel(List& list, const VoxModel& model) {
    return std::find_if(list.begin(), list.end(),
                        [&model](const auto& entry) { return ModelOf(entry) == &model; });
}

}  // namespace

VoxMeshPrefetch::~VoxMeshPrefetch() {
    if (!mHelper.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mMutex);
        // Set under the lock, so the helper cannot miss it between testing its condition and going
        // to sleep. It finishes the mesh it is on and leaves the queue unbuilt.
        mStopping = true;
    }
    mChanged.notify_all();
    mHelper.join();  // the helper reads the model it is on, which this object holds
}

size_t VoxMeshPrefetch::BytesOf(const VoxMesh& mesh) {
    return mesh.mVertices.size() * sizeof(VoxVertex) + mesh.mIndices.size() * sizeof(uint32_t) +
           mesh.mAtlas.size() * sizeof(mesh.mAtlas[0]);
}

bool VoxMeshPrefetch::IsReady(const VoxModel& model) const {
    return FindModel(mReady, model) != mReady.end();
}

// Covers finished meshes not yet collected, but not those already in mReady.
bool VoxMeshPrefetch::IsInFlight(const VoxModel& model) const {
    const std::lock_guard lock(mMutex);
    return mCurrent.get() == &model || FindModel(mQueue, model) != mQueue.end() ||
           FindModel(mDone, model) != mDone.end();
}

bool VoxMeshPrefetch::IsMeshing() const {
    const std::lock_guard lock(mMutex);
    return mCurrent != nullptr || !mQueue.empty();
}

// The caller must hold mMutex, since the helper appends to mDone.
void VoxMeshPrefetch::CollectLocked() {
    std::move(mDone.begin(), mDone.end(), std::back_inserter(mReady));
    mDone.clear();
}

void VoxMeshPrefetch::MeshQueued() {
    // Behind the frames' threads: the frames drawn meanwhile need the cores first.
    MoveThisThreadToBackground();
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mStopping) {
            return;
        }
        mCurrent = std::move(mQueue.front());
        mQueue.pop_front();
        // Meshing runs unlocked, so the other methods need not wait for it. mCurrent stays set
        // meanwhile to show which model is being worked on.
        lock.unlock();
        VoxMesh mesh = VoxMesher::Build(*mCurrent);
        lock.lock();
        // The result is stored and mCurrent cleared under one lock, so a waiter that sees the
        // model gone from mCurrent finds its mesh in mDone.
        mDone.emplace_back(std::move(mCurrent), std::move(mesh));
        mCurrent = nullptr;
        mChanged.notify_all();
    }
}

void VoxMeshPrefetch::Step(const ModelList& upcoming,
                           const std::function<bool(const VoxModel&)>& hasMesh) {
    std::unique_lock lock(mMutex);
    CollectLocked();
    // mDone needs no look here, as it was just emptied under this lock. A model named twice is
    // queued once, because the second look finds it in mQueue.
    const auto wanted = [&](const std::shared_ptr<const VoxModel>& model) {
        return model != nullptr && !model->Empty() && !hasMesh(*model) && !IsReady(*model) &&
               model != mCurrent && FindModel(mQueue, *model) == mQueue.end();
    };
    if (!mThreads) {
        // No helper is started on this path, so the members can be read unlocked.
        lock.unlock();
        const auto next = std::find_if(upcoming.begin(), upcoming.end(), wanted);
        if (next != upcoming.end()) {
            mReady.emplace_back(*next, VoxMesher::Build(**next));
        }
        return;
    }
    const size_t before = mQueue.size();
    for (const auto& model : upcoming) {
        if (wanted(model)) {
            mQueue.push_back(model);
        }
    }
    if (mQueue.size() == before) {
        return;
    }
    // The helper starts with the first queued model and is then kept until destruction.
    if (!mHelper.joinable()) {
        mHelper = std::thread([this] { MeshQueued(); });
    }
    lock.unlock();
    mChanged.notify_all();
}

// Takes a model off the queue. False means it is being meshed right now or its mesh is waiting in
// mReady, which is left there.
bool VoxMeshPrefetch::Withdraw(const VoxModel& model) {
    const std::lock_guard lock(mMutex);
    CollectLocked();
    if (mCurrent.get() == &model) {
        return false;
    }
    if (const auto queued = FindModel(mQueue, model); queued != mQueue.end()) {
        mQueue.erase(queued);
    }
    return !IsReady(model);
}

std::optional<VoxMesh> VoxMeshPrefetch::TakeNeeded(const VoxModel& model) {
    {
        std::unique_lock lock(mMutex);
        // Waits only for a mesh already begun. A model still queued is dropped instead and the
        // result is empty, leaving the caller to mesh it.
        mChanged.wait(lock, [this, &model] { return mCurrent.get() != &model; });
        CollectLocked();
        if (const auto queued = FindModel(mQueue, model); queued != mQueue.end()) {
            mQueue.erase(queued);
        }
    }
    return Take(model);
}

std::optional<VoxMesh> VoxMeshPrefetch::Take(const VoxModel& model) {
    const auto it = FindModel(mReady, model);
    if (it == mReady.end()) {
        return std::nullopt;
    }
    VoxMesh mesh = std::move(it->second);
    mReady.erase(it);
    return mesh;
}

std::vector<VoxMeshPrefetch::Ready> VoxMeshPrefetch::TakeUpTo(size_t maxBytes) {
    std::vector<Ready> taken;
    size_t bytes = 0;
    size_t count = 0;
    while (count < mReady.size()) {
        const size_t next = BytesOf(mReady[count].second);
        // The first mesh goes even when it alone is over the limit, or it would block the list for
        // good. Sizes 60, 50 and 10 with a limit of 100 yield only the first: 110 is too much, and
        // the 10 behind it is not tried.
        if (count > 0 && bytes + next > maxBytes) {
            break;
        }
        bytes += next;
        ++count;
    }
    taken.assign(std::make_move_iterator(mReady.begin()),
                 std::make_move_iterator(mReady.begin() + static_cast<std::ptrdiff_t>(count)));
    mReady.erase(mReady.begin(), mReady.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
}

}  // namespace engine
