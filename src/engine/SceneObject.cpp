/*
 * Implements the tree of scene objects, in which a parent or the current world owns each attached
 * object through a unique_ptr. Changes of parent go through a detach and an adopt step, which keep
 * three kinds of derived state in line: the cached world matrix, the hierarchy flags and the
 * world's component lists. Flags flow from the top down, and behaviour callbacks follow from
 * comparing them with what each behaviour was last told. Destruction marks a subtree first and
 * frees it later while a world is running.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/SceneWorld.h"

namespace engine {

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(object));
    } else if (SceneWorld* world = SceneWorld::Current()) {
        world->AddRoot(std::move(object));
    } else {
        // No scene is running: nothing could own it.
        return nullptr;
    }
    return raw;
}

// Components are placed by hand and not through AttachComponent, so no callback runs on a
// half-built copy. A component whose Clone gives null is left out of both the copy and the map.
void SceneObject::CopyInto(const SceneObject& source, SceneObject& target, CloneMap& map) {
    map.mObjects[&source] = &target;
    target.mLocalPosition = source.mLocalPosition;
    target.mLocalEuler = source.mLocalEuler;
    target.mLocalScale = source.mLocalScale;
    target.mActiveSelf = source.mActiveSelf;
    for (const auto& c : source.mComponents) {
        if (auto copy = c->Clone()) {
            copy->mOwner = &target;
            copy->mTypeKey = c->mTypeKey;
            copy->mIsBehaviour = c->mIsBehaviour;
            map.mComponents[c.get()] = copy.get();
            target.mComponents.push_back(std::move(copy));
        }
    }
    for (const auto& child : source.mChildren) {
        auto childCopy = std::make_unique<SceneObject>(child->mName);
        childCopy->mParent = &target;
        CopyInto(*child, *childCopy, map);
        target.mChildren.push_back(std::move(childCopy));
    }
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    auto copy = std::make_unique<SceneObject>(original.mName);
    CloneMap map;
    CopyInto(original, *copy, map);
    // The map is complete by now, so OnCloned can look up the copy of any object or component in
    // the subtree. It runs before the copy gets an owner, and so before adoption can trigger
    // Awake.
    for (const auto& [source, clone] : map.mComponents) {
        (void)source;
        clone->OnCloned(map);
    }
    SceneObject* raw = copy.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(copy));
    } else if (SceneWorld* world = SceneWorld::Current()) {
        world->AddRoot(std::move(copy));
    } else {
        return nullptr;
    }
    return raw;
}

void SceneObject::Destroy(SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    if (SceneWorld* world = SceneWorld::Current()) {
        world->QueueDestroy(object);
        return;
    }
    // With no world to queue it, dropping the pointer DetachChild returns frees the object at
    // once. One without a parent is only marked, as its owner is not known here.
    object->MarkDestroyed();
    if (object->mParent != nullptr) {
        object->mParent->DetachChild(object);
    }
}

// Leaves mActiveInHierarchy as it was, so code that tests only that flag must test IsDestroyed as
// well.
void SceneObject::MarkDestroyed() {
    mDestroyed = true;
    mTakesPartInFrame = false;
    for (auto& child : mChildren) {
        child->MarkDestroyed();
    }
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == mParent || parent == this) {
        return;
    }
    for (SceneObject* p = parent; p != nullptr; p = p->mParent) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    std::unique_ptr<SceneObject> self;
    if (mParent != nullptr) {
        self = mParent->DetachChild(this);
    } else if (SceneWorld* world = SceneWorld::Current()) {
        self = world->DetachRoot(this);
    }
    // Neither a parent nor the world gave up ownership, so there is nothing to move.
    if (!self) {
        return;
    }
    if (parent != nullptr) {
        parent->AdoptChild(std::move(self));
    } else if (SceneWorld* world = SceneWorld::Current()) {
        world->AddRoot(std::move(self));
    }
}

SceneObject* SceneObject::GetChild(size_t index) const {
    return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

// For "a/b" the first pass looks for "a" and leaves "b" for the next one. "a/" ends at "a", while
// "/a" first looks for a child with an empty name.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->mChildren) {
            if (!child->mDestroyed && child->mName == head) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object, and gives null rather than the object itself.
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

// A deep match under an earlier child wins over a direct child further on: with children A
// (holding X) and X, the X inside A is returned. A destroyed child is skipped with everything
// below it.
SceneObject* SceneObject::FindInDescendants(std::string_view name) const {
    for (const auto& child : mChildren) {
        if (child->mDestroyed) {
            continue;
        }
        if (child->mName == name) {
            return child.get();
        }
        if (SceneObject* found = child->FindInDescendants(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::MarkShapeChanged() {
    if (SceneWorld* world = SceneWorld::Current()) {
        world->MarkShapeChanged();
    }
}

Mat4 SceneObject::GetLocalMatrix() const {
    return Mat4::TRS(mLocalPosition, mLocalEuler, mLocalScale);
}

// Asking the parent first cleans the whole chain above, so a clean matrix never sits below a dirty
// one. With no rotation and unit scale, a parent at x = 1 and a local x = 2 give a world x = 3.
const Mat4& SceneObject::GetWorldMatrix() const {
    if (mWorldDirty) {
        mWorld =
            mParent != nullptr ? mParent->GetWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
        mWorldDirty = false;
    }
    return mWorld;
}

void SceneObject::MarkWorldDirty() {
    // Already dirty means everything below is dirty too, so the walk can stop here.
    if (mWorldDirty) {
        return;
    }
    mWorldDirty = true;
    for (auto& child : mChildren) {
        child->MarkWorldDirty();
    }
}

void SceneObject::SetLocalPosition(Vec3 p) {
    mLocalPosition = p;
    MarkWorldDirty();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    mLocalEuler = degrees;
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(Vec3 s) {
    mLocalScale = s;
    MarkWorldDirty();
}

Vec3 SceneObject::GetWorldPosition() const {
    return GetWorldMatrix().TransformPoint({});
}

// Takes the point back into the parent's space: under an unrotated parent at x = 10 with scale 2,
// a world x of 14 is stored as a local x of 2.
void SceneObject::SetWorldPosition(Vec3 p) {
    SetLocalPosition(mParent == nullptr ? p
                                        : mParent->GetWorldMatrix().Inverse().TransformPoint(p));
}

void SceneObject::SetActive(bool active) {
    if (mActiveSelf == active) {
        return;
    }
    mActiveSelf = active;
    if (SceneWorld* world = SceneWorld::Current()) {
        world->MarkLivenessChanged();
    }
    RefreshHierarchyState();
}

// The owner is set and the component stored before any callback, so Awake can reach its object and
// find itself on it. On an inactive object Awake waits until the object is activated.
void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    component->mOwner = this;
    MarkShapeChanged();
    Component* raw = component.get();
    mComponents.push_back(std::move(component));
    if (auto* b = ComponentCast<Behaviour>(raw)) {
        RefreshBehaviourState(*b);
    }
}

// Calls only what has changed since the last time, so repeated refreshes are harmless. A disabled
// behaviour on an active object gets Awake but no OnEnable.
void SceneObject::RefreshBehaviourState(Behaviour& b) {
    SceneWorld* world = SceneWorld::Current();
    if (world != nullptr && world->IsDeferringAwake()) {
        return;
    }
    const bool active = IsActiveInHierarchy() && !mDestroyed;
    if (active && !b.mAwoken) {
        // Set before the call, as are the mLive changes below, so a refresh started from inside
        // the callback does not send it again.
        b.mAwoken = true;
        b.Awake();
    }
    const bool shouldBeLive = active && b.mEnabled;
    if (shouldBeLive && !b.mLive) {
        b.mLive = true;
        b.OnEnable();
    } else if (!shouldBeLive && b.mLive) {
        b.mLive = false;
        b.OnDisable();
    }
}

void SceneObject::RefreshHierarchyState() {
    RefreshHierarchyFlags();
    RefreshBehaviourStates();
}

// Reads the parent's flags, so those must be up to date before a subtree is refreshed. A root
// takes mInWorld in their place. Under a destroyed but active parent, a child stays active in the
// hierarchy yet takes no part in the frame.
void SceneObject::RefreshHierarchyFlags() {
    const bool aboveActive = mParent != nullptr ? mParent->mActiveInHierarchy : mInWorld;
    const bool aboveTakesPart = mParent == nullptr || mParent->mTakesPartInFrame;
    mActiveInHierarchy = aboveActive && mActiveSelf;
    mTakesPartInFrame = mActiveInHierarchy && aboveTakesPart && !mDestroyed;
    for (auto& child : mChildren) {
        child->RefreshHierarchyFlags();
    }
}

void SceneObject::RefreshBehaviourStates() {
    // By index, with the size read again each time, since a callback may add components or
    // children and make the vector reallocate.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        if (auto* b = ComponentCast<Behaviour>(mComponents[i].get())) {
            RefreshBehaviourState(*b);
        }
    }
    for (size_t i = 0; i < mChildren.size(); ++i) {
        mChildren[i]->RefreshBehaviourStates();
    }
}

void SceneObject::DeliverPendingAwake() {
    RefreshBehaviourStates();
}

// Hands ownership to the caller; null when it is not a direct child. Only flags are refreshed,
// without callbacks, so a move between two active parents sends no OnDisable and OnEnable pair.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(mChildren.begin(), mChildren.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == mChildren.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    mChildren.erase(it);
    MarkShapeChanged();
    owned->mParent = nullptr;
    owned->MarkWorldDirty();
    owned->RefreshHierarchyFlags();
    return owned;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->mParent = this;
    child->MarkWorldDirty();
    SceneObject* raw = child.get();
    mChildren.push_back(std::move(child));
    MarkShapeChanged();
    // Last, because the callbacks may look at the parent and its children, and the flags are
    // worked out from mParent.
    raw->RefreshHierarchyState();
}

}  // namespace engine
