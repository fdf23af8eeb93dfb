#include "game/frame/BaseSceneManager.h"

#include "engine/Engine.h"
#include "engine/Input.h"

void BaseSceneManager::Start() {
    mTimeMeter = 0.0f;
    mEscapeKeyFlg = false;
    SubStart();
    // Per-second displays are filled before the first frame.
    SubUpdateBySec();
    ApplyStoredVolumes();
}

void BaseSceneManager::Update(float deltaTime) {
    mTimeMeter += deltaTime;
    if (mTimeMeter >= 1.0f) {
        SubUpdateBySec();
        mTimeMeter = 0.0f;
        CountPlayTimeSecond();
    }
    SubUpdate(deltaTime);
    const bool escapeHeld = engine::Engine::Get().GetInput().GetKey(engine::KeyCode::ESCAPE);
    if (escapeHeld && !mEscapeKeyFlg) {
        SubBackKeyAction();
    }
    mEscapeKeyFlg = escapeHeld;
}

void BaseSceneManager::OnPauseHook(bool pauseStatus) {
    if (pauseStatus) {
        SubOnPauseAction();
        SaveSettings();
    } else {
        SubOnResumeAction();
    }
}

// Connected to the settings record and the audio service when they land.
void BaseSceneManager::ApplyStoredVolumes() {}

void BaseSceneManager::CountPlayTimeSecond() {}

void BaseSceneManager::SaveSettings() {}
