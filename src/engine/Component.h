#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

class SceneObject;
class Component;

// One address per component type: an exact type check is then a pointer
// comparison, where dynamic_cast compares type names as strings.
template <typename T>
inline constexpr char kComponentTypeKey = 0;

// Source-to-copy pairs of an instantiation, so a copied component can point at
// the copies of the objects and components its original pointed at.
struct CloneMap {
    std::unordered_map<const SceneObject*, SceneObject*> mObjects;
    std::unordered_map<const Component*, Component*> mComponents;

    template <typename T>
    T* Remap(T* original) const;
};

// Something attached to a scene object. Components that can be copied by
// Instantiate implement Clone (ENGINE_CLONEABLE does it with the copy constructor).
class Component {
public:
    Component() = default;
    Component(const Component&) : mOwner(nullptr) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject* GetSceneObject() const { return mOwner; }

    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on the copy once the whole hierarchy has been copied.
    virtual void OnCloned(const CloneMap&) {}

private:
    friend class SceneObject;
    template <typename T>
    friend T* ComponentCast(Component* component);
    SceneObject* mOwner = nullptr;
    // Of the concrete type, set when attached.
    const void* mTypeKey = nullptr;
    bool mIsBehaviour = false;
};

template <typename T>
T* CloneMap::Remap(T* original) const {
    if (original == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<SceneObject, T>) {
        auto it = mObjects.find(original);
        return it == mObjects.end() ? original : static_cast<T*>(it->second);
    } else {
        auto it = mComponents.find(original);
        return it == mComponents.end() ? original : static_cast<T*>(it->second);
    }
}

}  // namespace engine

#define ENGINE_CLONEABLE(Type)                                  \
    std::unique_ptr<engine::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                   \
    }
