/*
 * Walks two path lists with a cursor each, so a few files are read per call until both are used
 * up. Loaded models are held in mLoaded, while pictures are only read through the resources.
 * Naming a different list restarts its cursor.
 */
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

void UpcomingModels::ExpectSprites(std::vector<std::string> paths) {
    if (paths != mSpritePaths) {
        mSpritePaths = std::move(paths);
        mNextSprite = 0;
    }
}

void UpcomingModels::Clear() {
    Expect({});
    ExpectSprites({});
}

void UpcomingModels::LoadSome(size_t count) {
    size_t loaded = 0;
    for (; loaded < count && mNext < mPaths.size(); ++mNext) {
        const std::string& path = mPaths[mNext];
        // A missing file does not use up the count, but the cursor passes it, so it is not tried
        // again until the list changes.
        if (!mResources.Exists(path, ".vox")) {
            continue;
        }
        mLoaded.push_back(mResources.LoadModel(path));
        ++loaded;
    }
    for (; loaded < count && mNextSprite < mSpritePaths.size(); ++mNextSprite) {
        const std::string& path = mSpritePaths[mNextSprite];
        if (mResources.Exists(path, ".png")) {
            mResources.LoadSprite(path);
            ++loaded;
        }
    }
}

}  // namespace engine
