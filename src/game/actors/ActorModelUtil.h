#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

// Swapping the voxel models that hang under an actor's pivots.
class ActorModelUtil {
public:
    // Destroys every child of `parent` that is not already destroyed.
    static void DestroyChildren(engine::SceneObject* parent);
    // Loads the model at `path` (an empty one when missing) and hangs it under
    // `parent`, shown, with the given local transform.
    static engine::SceneObject* AttachModel(engine::SceneObject* parent, const std::string& path,
                                            engine::Vec3 position, engine::Vec3 euler,
                                            engine::Vec3 scale);
    // A shown child pivot at the origin, unrotated, scale 1.
    static engine::SceneObject* CreatePivot(engine::SceneObject* parent, const std::string& name);
    static void SetSquash(engine::SceneObject* target, float k);
};
