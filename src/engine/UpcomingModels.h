#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Resources;
struct VoxModel;

// The models the game expects to show soon (the next floor, the dungeon
// chosen in the field), named by path before what shows them is built. A few
// are loaded each drawn frame, as the scene would load them, and handed to
// the renderer, which meshes and uploads them ahead. Naming changes nothing
// the game reads: the same models would be loaded when they show.
class UpcomingModels {
public:
    using ModelList = std::vector<std::shared_ptr<const VoxModel>>;

    explicit UpcomingModels(Resources& resources) : mResources(resources) {}

    // Replaces the models named before (the same names again change nothing).
    void Expect(std::vector<std::string> paths);
    // The interface pictures the next scene reads, by path: read after the
    // models, into the resources' cache, where the scene finds them.
    void ExpectSprites(std::vector<std::string> paths);
    void Clear();
    // Loads up to `count` of the named models, then of the pictures; a path
    // without a file is left out (a model a scene loads later may not have
    // arrived yet).
    void LoadSome(size_t count);
    const ModelList& GetLoaded() const { return mLoaded; }
    bool HasPending() const { return mNext < mPaths.size() || mNextSprite < mSpritePaths.size(); }

private:
    Resources& mResources;
    std::vector<std::string> mPaths;
    size_t mNext = 0;
    ModelList mLoaded;
    std::vector<std::string> mSpritePaths;
    size_t mNextSprite = 0;
};

}  // namespace engine
