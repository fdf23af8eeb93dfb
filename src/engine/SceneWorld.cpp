/*
 * Owns the root objects of a running scene and decides when their behaviours are called and when
 * destroyed objects are freed. Destroying marks and queues an object, and a later flush detaches
 * and frees it. Frame walks use cached lists of live behaviours, rebuilt from the component lists
 * when stale, and check each behaviour again just before its call.
 */
#include "engine/SceneWorld.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

namespace {
SceneWorld* gCurrentWorld = nullptr;
}  // namespace

// Worlds nest like a stack: each one puts back the world it found, so they must end in reverse
// order of creation.
SceneWorld::SceneWorld() : mPrevious(gCurrentWorld) {
    gCurrentWorld = this;
}

SceneWorld::~SceneWorld() {
    // Freed while this world is still the current one, so code run by the objects' destructors
    // finds it.
    mRoots.clear();
    gCurrentWorld = mPrevious;
}

SceneWorld* SceneWorld::Current() {
    return gCurrentWorld;
}

SceneObject* SceneWorld::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    // RefreshHierarchyState reads this for a root; without it the whole subtree would stay
    // inactive.
    raw->mInWorld = true;
    mRoots.push_back(std::move(root));
    MarkShapeChanged();
    raw->RefreshHierarchyState();
    return raw;
}

std::unique_ptr<SceneObject> SceneWorld::DetachRoot(SceneObject* root) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(),
                           [root](const auto& r) { return r.get() == root; });
    if (it == mRoots.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    mRoots.erase(it);
    MarkShapeChanged();
    owned->mInWorld = false;
    owned->RefreshHierarchyFlags();
    return owned;
}

SceneObject* SceneWorld::FindRoot(const std::string& name) const {
    for (const auto& r : mRoots) {
        if (!r->IsDestroyed() && r->GetName() == name) {
            return r.get();
        }
    }
    return nullptr;
}

void SceneWorld::EndDeferAwake() {
    // Only the outermost end delivers: from depth 2 the first call lowers it to 1, and the second
    // reaches 0. A call at depth 0 does nothing.
    if (mDeferDepth == 0 || --mDeferDepth > 0) {
        return;
    }
    for (size_t i = 0; i < mRoots.size(); ++i) {
        mRoots[i]->DeliverPendingAwake();
    }
}

void SceneWorld::QueueDestroy(SceneObject* object) {
    // Destroying a parent marks its children, so a child destroyed after it is not queued, and the
    // flush does not meet a pointer freed with the parent.
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    object->MarkDestroyed();
    mDestroyQueue.push_back(object);
}

void SceneWorld::FlushDestroyed() {
    while (!mDestroyQueue.empty()) {
        std::vector<SceneObject*> queue;
        // Objects queued while these are freed land in the emptied member and are taken by the
        // next pass.
        queue.swap(mDestroyQueue);
        for (SceneObject* object : queue) {
            if (object->GetParent() != nullptr) {
                // A parent already gone took it along.
                if (object->GetParent()->IsDestroyed()) {
                    continue;
                }
                object->GetParent()->DetachChild(object);
            } else {
                DetachRoot(object);
            }
        }
    }
}

void SceneWorld::ClearScene() {
    std::vector<std::unique_ptr<SceneObject>> kept;
    std::vector<std::unique_ptr<SceneObject>> dropped;
    for (auto& r : mRoots) {
        (r->IsKeepAlive() && !r->IsDestroyed() ? kept : dropped).push_back(std::move(r));
    }
    mRoots = std::move(kept);
    MarkShapeChanged();
    mDestroyQueue.clear();
    // The dropped roots are all marked before the first is freed, and mRoots already holds only
    // the kept ones.
    for (auto& r : dropped) {
        r->MarkDestroyed();
    }
    dropped.clear();
}

void SceneWorld::ForEachLiveBehaviour(const std::function<void(Behaviour&)>& fn) {
    RefreshLive();
    CallEachStillLive(mLive, fn);
}

void SceneWorld::ForEachBehaviourToStart(const std::function<void(Behaviour&)>& fn) {
    RefreshLive();
    // Starting a behaviour does not make the lists stale, so started ones are taken out here. One
    // passed over because it was inactive stays for a later walk.
    std::erase_if(mToStart, [](const Behaviour* b) { return b->HasStarted(); });
    CallEachStillLive(mToStart, fn);
}

void SceneWorld::RefreshLive() {
    if (!mLiveStale) {
        return;
    }
    mLive.clear();
    mToStart.clear();
    for (Behaviour* b : GetLists().GetBehaviours()) {
        if (b->IsEnabled() && b->GetSceneObject()->TakesPartInFrame()) {
            mLive.push_back(b);
            if (!b->HasStarted()) {
                mToStart.push_back(b);
            }
        }
    }
    mLiveStale = false;
}

void SceneWorld::CallEachStillLive(const std::vector<Behaviour*>& behaviours,
                                   const std::function<void(Behaviour&)>& fn) {
    // The captures keep their room; a walk started from inside another (a
    // pause sent by an update) has one of its own.
    if (mLiveDepth == mLiveLists.size()) {
        mLiveLists.emplace_back();
    }
    std::vector<Behaviour*>& captured = mLiveLists[mLiveDepth];
    // Walks a copy because a nested walk may rebuild the source list. A behaviour added meanwhile
    // waits for the next walk, and fn must not flush destroyed objects, which would leave captured
    // pointers dangling.
    captured.assign(behaviours.begin(), behaviours.end());
    ++mLiveDepth;
    for (Behaviour* b : captured) {
        // Earlier calls this frame may have disabled or destroyed it.
        const SceneObject& object = *b->GetSceneObject();
        if (b->IsEnabled() && object.IsActiveInHierarchy() && !object.IsDestroyed()) {
            fn(*b);
        }
    }
    --mLiveDepth;
}

const SceneComponentLists& SceneWorld::GetLists() {
    mLists.Refresh(mRoots);
    return mLists;
}

}  // namespace engine
