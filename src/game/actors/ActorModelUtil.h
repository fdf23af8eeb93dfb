#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"

// Swapping the voxel models that hang under an actor's pivots.
class ActorModelUtil {
public:
    // What stands in front of the hero is drawn faint rather than not at all.
    static constexpr float SEE_THROUGH_OPACITY = 0.3f;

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
    // The tint opacity of every model under `root`; below 1 draws them see-through.
    static void SetOpacity(engine::SceneObject* root, float alpha);

    // A copy of a pool template under `parent` at its origin, unrotated, or
    // null (and no copy left behind) when the template lacks the component.
    template <typename T>
    static T* CopyTemplate(const engine::SceneObject* original, engine::SceneObject* parent) {
        if (original == nullptr) {
            return nullptr;
        }
        engine::SceneObject* object = engine::SceneObject::Instantiate(*original, parent);
        object->SetLocalPosition({0.0f, 0.0f, 0.0f});
        object->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        T* component = object->GetComponent<T>();
        if (component == nullptr) {
            engine::SceneObject::Destroy(object);
        }
        return component;
    }
};
