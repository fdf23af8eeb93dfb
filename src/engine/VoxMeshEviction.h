#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct VoxModel;

// Which cached meshes to let go. A mesh goes only once no frame has drawn it
// for a while, and only while the cache holds more than its budget, the
// longest unused first: the meshes of a scene the player comes back to (the
// field after a dive) stay as long as memory allows.
class VoxMeshEviction {
public:
    struct Entry {
        const VoxModel* mModel = nullptr;
        size_t mBytes = 0;
        uint64_t mLastUsedFrame = 0;
    };

    VoxMeshEviction(uint64_t minIdleFrames, size_t budgetBytes)
        : mMinIdleFrames(minIdleFrames), mBudgetBytes(budgetBytes) {}

    std::vector<const VoxModel*> Choose(std::vector<Entry> entries, uint64_t frame) const;

private:
    uint64_t mMinIdleFrames;
    size_t mBudgetBytes;
};

}  // namespace engine
