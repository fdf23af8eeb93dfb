#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A node of the scene graph: a name, a transform relative to its parent,
// an active switch, components, and the children it owns.
class SceneObject {
public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A new object under `parent`, or a root of the current scene when null.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // A deep copy of `original` (children and cloneable components) under `parent`.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Removed at the end of the frame (at once when no scene is running).
    static void Destroy(SceneObject* object);

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    SceneObject* GetParent() const { return mParent; }
    // Moves this object (with everything below it) under another parent.
    void SetParent(SceneObject* parent);
    size_t GetChildCount() const { return mChildren.size(); }
    SceneObject* GetChild(size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& GetChildren() const { return mChildren; }

    // A direct child by name, or a path of child names joined by '/'.
    SceneObject* Find(std::string_view path) const;
    // The first descendant (depth first) with this name.
    SceneObject* FindInDescendants(std::string_view name) const;

    Vec3 GetLocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 p);
    Vec3 GetLocalEulerAngles() const { return mLocalEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 GetLocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 s);
    Mat4 GetLocalMatrix() const;
    // Kept until this object's or an ancestor's transform or parent changes.
    const Mat4& GetWorldMatrix() const;
    Vec3 GetWorldPosition() const;
    void SetWorldPosition(Vec3 p);

    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    // Active itself, under active parents, in the running scene.
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    bool IsDestroyed() const { return mDestroyed; }
    // Active in the hierarchy with nothing destroyed from here up: what the
    // frame updates, lays out and draws.
    bool TakesPartInFrame() const { return mTakesPartInFrame; }

    // Roots marked keep-alive survive scene loads.
    void SetKeepAlive(bool keep) { mKeepAlive = keep; }
    bool IsKeepAlive() const { return mKeepAlive; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        component->mTypeKey = &kComponentTypeKey<T>;
        component->mIsBehaviour = std::is_base_of_v<Behaviour, T>;
        AttachComponent(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : mComponents) {
            if (auto* t = ComponentCast<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    // This object's or the first descendant's (depth first); inactive ones
    // only when asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : mChildren) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return;
        }
        for (const auto& c : mComponents) {
            if (auto* t = ComponentCast<T>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : mChildren) {
            child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return mComponents; }

    // Engine use: lifecycle bookkeeping.
    void RefreshBehaviourState(Behaviour& behaviour);
    void DeliverPendingAwake();
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void AdoptChild(std::unique_ptr<SceneObject> child);
    void MarkDestroyed();

private:
    void AttachComponent(std::unique_ptr<Component> component);
    // Hierarchy flags first, then the behaviours' callbacks, so a callback
    // asking about any object of the subtree already gets the new answer.
    void RefreshHierarchyState();
    void RefreshHierarchyFlags();
    void RefreshBehaviourStates();
    // A dirty object's descendants are all dirty: a world matrix is only
    // built after its parent's.
    void MarkWorldDirty();
    // The world's component lists no longer match the tree.
    static void MarkShapeChanged();
    static void CopyInto(const SceneObject& source, SceneObject& target, CloneMap& map);

    std::string mName;
    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec3 mLocalPosition;
    Vec3 mLocalEuler;
    Vec3 mLocalScale{1.0f, 1.0f, 1.0f};
    mutable Mat4 mWorld;
    mutable bool mWorldDirty = true;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mTakesPartInFrame = false;
    bool mKeepAlive = false;
    bool mDestroyed = false;
    bool mInWorld = false;  // set on roots the running scene owns
    friend class SceneWorld;
};

// `component` as a T, or null. Behaviours and final types, which the
// per-frame walks look for, are told apart without dynamic_cast.
template <typename T>
T* ComponentCast(Component* component) {
    using Plain = std::remove_const_t<T>;
    if (component == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_final_v<Plain>) {
        return component->mTypeKey == &kComponentTypeKey<Plain> ? static_cast<T*>(component)
                                                                : nullptr;
    } else if constexpr (std::is_same_v<Plain, Behaviour>) {
        return component->mIsBehaviour ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine
