/*
 * Sorts the components of the scene tree into four flat lists by one depth-first walk. The walk
 * runs only when the stale flag is set; other calls return with the lists as they were. The
 * pointers are borrowed from the objects, so after a change of the tree a refresh must come before
 * the lists are used again.
 */
#include "engine/SceneComponentLists.h"

#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"

namespace engine {

void SceneComponentLists::Refresh(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    if (!mStale) {
        return;
    }
    mStale = false;
    mBehaviours.clear();
    mCameras.clear();
    mModels.clear();
    mCanvases.clear();
    for (const auto& root : roots) {
        Gather(*root, false);
    }
}

void SceneComponentLists::Gather(const SceneObject& object, bool underCanvas) {
    bool hasCamera = false;
    bool hasCanvas = false;
    for (const auto& c : object.GetComponents()) {
        if (auto* behaviour = ComponentCast<Behaviour>(c.get())) {
            mBehaviours.push_back(behaviour);
        } else if (auto* model = ComponentCast<ModelRenderer>(c.get())) {
            mModels.push_back(model);
        } else if (auto* camera = ComponentCast<Camera>(c.get()); camera && !hasCamera) {
            mCameras.push_back(camera);
            hasCamera = true;
        } else if (auto* canvas = ComponentCast<UiCanvas>(c.get()); canvas && !hasCanvas) {
            if (!underCanvas) {
                mCanvases.push_back(canvas);
            }
            hasCanvas = true;
        }
    }
    for (const auto& child : object.GetChildren()) {
        // Passed on only after the whole component loop, so a canvas covers the children wherever
        // it stands among the components.
        Gather(*child, underCanvas || hasCanvas);
    }
}

}  // namespace engine
