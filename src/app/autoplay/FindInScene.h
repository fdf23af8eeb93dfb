#pragma once

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace autoplay {

// The component T on the root object `rootName` or on its child `childName`.
template <typename T>
T* FindInScene(engine::Engine& engine, const char* rootName, const char* childName = nullptr) {
    engine::SceneObject* root = engine.GetWorld().FindRoot(rootName);
    if (root != nullptr && childName != nullptr) {
        root = root->Find(childName);
    }
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

}  // namespace autoplay
