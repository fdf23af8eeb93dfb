#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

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

private:
    std::vector<std::unique_ptr<SceneObject>> mRoots;
    std::vector<SceneObject*> mDestroyQueue;
    int mDeferDepth = 0;
    std::deque<std::vector<Behaviour*>> mLiveLists;  // one per walk in progress
    size_t mLiveDepth = 0;
    SceneWorld* mPrevious = nullptr;
};

}  // namespace engine
