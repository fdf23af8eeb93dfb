/*
 * Adds up the cache's bytes, then picks meshes from the least recently used on until the rest fits
 * the budget.
 */
#include "engine/VoxMeshEviction.h"

#include <algorithm>

namespace engine {

std::vector<const VoxModel*> VoxMeshEviction::Choose(std::vector<Entry> entries,
                                                     uint64_t frame) const {
    size_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.mBytes;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.mLastUsedFrame < b.mLastUsedFrame; });
    std::vector<const VoxModel*> chosen;
    for (const Entry& entry : entries) {
        // Later entries are at least as recent, so the first one too fresh ends the search. The
        // difference is unsigned: frame must not lie before a last use.
        if (total <= mBudgetBytes || frame - entry.mLastUsedFrame <= mMinIdleFrames) {
            break;
        }
        chosen.push_back(entry.mModel);
        total -= entry.mBytes;
    }
    return chosen;
}

}  // namespace engine
