#include "engine/VoxMeshPrefetch.h"

#include <algorithm>
#include <chrono>

#include "engine/VoxModel.h"

namespace engine {

VoxMeshPrefetch::~VoxMeshPrefetch() {
    if (mMeshing.valid()) {
        mMeshing.wait();  // the helper reads models this object holds
    }
}

size_t VoxMeshPrefetch::BytesOf(const VoxMesh& mesh) {
    return mesh.mVertices.size() * sizeof(VoxVertex) + mesh.mIndices.size() * sizeof(uint32_t) +
           mesh.mAtlas.size() * sizeof(mesh.mAtlas[0]);
}

bool VoxMeshPrefetch::IsReady(const VoxModel& model) const {
    return std::any_of(mReady.begin(), mReady.end(),
                       [&model](const Ready& ready) { return ready.first.get() == &model; });
}

bool VoxMeshPrefetch::IsInFlight(const VoxModel& model) const {
    return std::any_of(mBatch.begin(), mBatch.end(),
                       [&model](const auto& queued) { return queued.get() == &model; });
}

void VoxMeshPrefetch::Finish() {
    Collect(true);
}

void VoxMeshPrefetch::Collect(bool wait) {
    if (!mMeshing.valid() ||
        (!wait && mMeshing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    std::vector<VoxMesh> meshes = mMeshing.get();
    for (size_t i = 0; i < mBatch.size(); ++i) {
        mReady.emplace_back(std::move(mBatch[i]), std::move(meshes[i]));
    }
    mBatch.clear();
}

void VoxMeshPrefetch::Step(const ModelList& upcoming,
                           const std::function<bool(const VoxModel&)>& hasMesh) {
    Collect(false);
    if (mMeshing.valid()) {
        return;
    }
    ModelList next;
    const size_t batchSize = mThreads ? kBatchSize : 1;
    for (const auto& model : upcoming) {
        if (next.size() == batchSize) {
            break;
        }
        if (model != nullptr && !model->Empty() && !hasMesh(*model) && !IsQueued(*model) &&
            std::find(next.begin(), next.end(), model) == next.end()) {
            next.push_back(model);
        }
    }
    if (next.empty()) {
        return;
    }
    if (!mThreads) {
        mReady.emplace_back(next.front(), VoxMesher::Build(*next.front()));
        return;
    }
    std::vector<const VoxModel*> models;
    for (const auto& model : next) {
        models.push_back(model.get());
    }
    mBatch = std::move(next);
    // The helper alone, behind the frames' threads: the frames drawn
    // meanwhile need the cores first.
    mMeshing = VoxMeshJobs::Start(std::move(models), 0, VoxMeshJobs::Need::AHEAD);
}

std::optional<VoxMesh> VoxMeshPrefetch::Take(const VoxModel& model) {
    const auto it = std::find_if(mReady.begin(), mReady.end(), [&model](const Ready& ready) {
        return ready.first.get() == &model;
    });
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
