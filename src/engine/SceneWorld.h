#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/SceneComponentLists.h"

namespace engine {

class SceneObject;
class Behaviour;

// The roots of the running scene (keep-alive ones included), the deferred
// destroy queue and the awake deferral used while a scene is being built.
class SceneWorld {
public:
    SceneWorld();
    ~SceneWorld();
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    static SceneWorld* Current();

    SceneObject* AddRoot(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* root);
    const std::vector<std::unique_ptr<SceneObject>>& GetRoots() const { return mRoots; }
    SceneObject* FindRoot(const std::string& name) const;

    // While deferred, behaviours added to the scene wake only at EndDeferAwake,
    // after the builder has wired their references.
    void BeginDeferAwake() { ++mDeferDepth; }
    void EndDeferAwake();
    bool IsDeferringAwake() const { return mDeferDepth > 0; }

    void QueueDestroy(SceneObject* object);
    void FlushDestroyed();
    // Everything but keep-alive roots goes.
    void ClearScene();

    // Active, enabled behaviours in hierarchy order, captured before calling.
    void ForEachLiveBehaviour(const std::function<void(Behaviour&)>& fn);
    // The same for the live ones not started yet.
    void ForEachBehaviourToStart(const std::function<void(Behaviour&)>& fn);

    // Up to date with the tree; good until the tree changes.
    const SceneComponentLists& GetLists();
    // Called on every change of the tree's shape.
    void MarkShapeChanged() {
        mLists.MarkStale();
        mLiveStale = true;
    }
    // Called when an object is switched on or off or a behaviour enabled or
    // disabled. A destroyed one needs no call: every call skips it, and it
    // leaves the lists at the end of the frame.
    void MarkLivenessChanged() { mLiveStale = true; }

private:
    void RefreshLive();
    void CallEachStillLive(const std::vector<Behaviour*>& behaviours,
                           const std::function<void(Behaviour&)>& fn);

    std::vector<std::unique_ptr<SceneObject>> mRoots;
    std::vector<SceneObject*> mDestroyQueue;
    SceneComponentLists mLists;
    int mDeferDepth = 0;
    // The live behaviours, gathered again only after a change of who is.
    std::vector<Behaviour*> mLive;
    std::vector<Behaviour*> mToStart;  // of mLive; started ones drop out
    bool mLiveStale = true;
    std::deque<std::vector<Behaviour*>> mLiveLists;  // one per walk in progress
    size_t mLiveDepth = 0;
    SceneWorld* mPrevious = nullptr;
};

}  // namespace engine
