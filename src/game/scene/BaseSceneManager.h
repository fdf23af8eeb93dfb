#pragma once

#include "engine/Behaviour.h"

// The controller base of every scene but the start-up one: turns the engine's
// calls into a one-second tick (which also counts play time), a per-frame
// update, an edge-triggered back action, and pause/resume hooks (a pause
// saves the settings record).
class BaseSceneManager : public engine::Behaviour {
public:
    static constexpr int MAX_PLAY_TIME = 999999999;

    void Awake() override { SubAwake(); }
    void Start() override;
    void Update(float deltaTime) override;
    void OnApplicationPause(bool pauseStatus) override { OnPauseHook(pauseStatus); }

    float GetTimeMeter() const { return mTimeMeter; }

protected:
    virtual void SubAwake() {}
    virtual void SubStart() {}
    virtual void SubUpdate(float deltaTime) { (void)deltaTime; }
    virtual void SubUpdateBySec() {}
    virtual void SubOnPauseAction() {}
    virtual void SubOnResumeAction() {}
    virtual void SubBackKeyAction() {}
    virtual void OnPauseHook(bool pauseStatus);

private:
    void ApplyStoredVolumes();
    void CountPlayTimeSecond();
    void SaveSettings();

    float mTimeMeter = 0.0f;
    bool mEscapeKeyFlg = false;
};
