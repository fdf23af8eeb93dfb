#include "engine/UpcomingModels.h"

#include "engine/Resources.h"

namespace engine {

void UpcomingModels::Expect(std::vector<std::string> paths) {
    if (paths == mPaths) {
        return;  // named again: what is loaded stays
    }
    mPaths = std::move(paths);
    mNext = 0;
    mLoaded.clear();
}

void UpcomingModels::Clear() {
    Expect({});
}

void UpcomingModels::LoadSome(size_t count) {
    for (size_t loaded = 0; loaded < count && HasPending(); ++mNext) {
        const std::string& path = mPaths[mNext];
        if (!mResources.Exists(path, ".vox")) {
            continue;
        }
        mLoaded.push_back(mResources.LoadModel(path));
        ++loaded;
    }
}

}  // namespace engine
