#pragma once

#include "engine/Component.h"

namespace engine {

// A component the scene runner drives: Awake once when first active, Start
// before its first Update, Update every frame while active and enabled.
class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy is a new behaviour: it wakes and starts on its own.
    Behaviour(const Behaviour& other) : Component(other), mEnabled(other.mEnabled) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // Whether Update is called while game time stands (a pause screen).
    virtual bool RunsWhileTimeStopped() const { return false; }

    bool IsEnabled() const { return mEnabled; }
    bool HasStarted() const { return mStarted; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

private:
    friend class SceneObject;
    friend class Engine;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mLive = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace engine
