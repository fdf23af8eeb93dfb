#include "engine/SceneWorld.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

namespace {
SceneWorld* gCurrentWorld = nullptr;

void CollectLive(SceneObject& object, std::vector<Behaviour*>& out) {
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    for (const auto& c : object.GetComponents()) {
        if (auto* b = ComponentCast<Behaviour>(c.get()); b != nullptr && b->IsEnabled()) {
            out.push_back(b);
        }
    }
    for (size_t i = 0; i < object.GetChildCount(); ++i) {
        CollectLive(*object.GetChild(i), out);
    }
}
}  // namespace

SceneWorld::SceneWorld() : mPrevious(gCurrentWorld) {
    gCurrentWorld = this;
}

SceneWorld::~SceneWorld() {
    mRoots.clear();
    gCurrentWorld = mPrevious;
}

SceneWorld* SceneWorld::Current() {
    return gCurrentWorld;
}

SceneObject* SceneWorld::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    raw->mInWorld = true;
    mRoots.push_back(std::move(root));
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
    owned->mInWorld = false;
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
    if (mDeferDepth == 0 || --mDeferDepth > 0) {
        return;
    }
    for (size_t i = 0; i < mRoots.size(); ++i) {
        mRoots[i]->DeliverPendingAwake();
    }
}

void SceneWorld::QueueDestroy(SceneObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    object->MarkDestroyed();
    mDestroyQueue.push_back(object);
}

void SceneWorld::FlushDestroyed() {
    while (!mDestroyQueue.empty()) {
        std::vector<SceneObject*> queue;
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
    mDestroyQueue.clear();
    for (auto& r : dropped) {
        r->MarkDestroyed();
    }
    dropped.clear();
}

void SceneWorld::ForEachLiveBehaviour(const std::function<void(Behaviour&)>& fn) {
    // The lists keep their room; a walk started from inside another (a pause
    // sent by an update) has a list of its own.
    if (mLiveDepth == mLiveLists.size()) {
        mLiveLists.emplace_back();
    }
    std::vector<Behaviour*>& live = mLiveLists[mLiveDepth];
    live.clear();
    for (size_t i = 0; i < mRoots.size(); ++i) {
        CollectLive(*mRoots[i], live);
    }
    ++mLiveDepth;
    for (Behaviour* b : live) {
        // Earlier calls this frame may have disabled or destroyed it.
        if (b->IsActiveAndEnabled() && !b->GetSceneObject()->IsDestroyed()) {
            fn(*b);
        }
    }
    --mLiveDepth;
}

}  // namespace engine
