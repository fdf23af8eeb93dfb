#pragma once

#include <memory>
#include <vector>

namespace engine {

class SceneObject;
class Behaviour;
class Camera;
class ModelRenderer;
class UiCanvas;

// The scene's behaviours, cameras, models and canvases in hierarchy order
// (roots in order, an object's components before its children's), so a frame
// finds them without walking the tree. Inactive ones are listed too: whether
// one takes part is its object's flag. The lists are gathered again only
// after the tree's shape changed (a component added, an object added,
// moved or removed), which real play does in few frames.
class SceneComponentLists {
public:
    void MarkStale() { mStale = true; }
    // Gathers the lists again when the tree changed since the last time.
    void Refresh(const std::vector<std::unique_ptr<SceneObject>>& roots);

    const std::vector<Behaviour*>& GetBehaviours() const { return mBehaviours; }
    // The first camera of each object.
    const std::vector<Camera*>& GetCameras() const { return mCameras; }
    const std::vector<ModelRenderer*>& GetModels() const { return mModels; }
    // The first canvas of each object not under another canvas: a canvas
    // inside one is laid out as part of the outer one.
    const std::vector<UiCanvas*>& GetCanvases() const { return mCanvases; }

private:
    void Gather(const SceneObject& object, bool underCanvas);

    std::vector<Behaviour*> mBehaviours;
    std::vector<Camera*> mCameras;
    std::vector<ModelRenderer*> mModels;
    std::vector<UiCanvas*> mCanvases;
    bool mStale = true;
};

}  // namespace engine
