/*
 * Drives a scene through overridable hooks: Start prepares it, and Update adds up frame time for
 * the one-second work before running the frame's own update and the back key. Settings come from
 * the shared Global record, which a pause saves.
 */
#include "game/scene/BaseSceneManager.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"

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
        // Restarts from zero instead of carrying the rest over: 0.98 plus 0.05 gives one tick, and
        // the 0.03 is dropped.
        mTimeMeter = 0.0f;
        CountPlayTimeSecond();
        // What the save writer did in the background reaches the debug log.
        Global::Instance().PollSaves();
    }
    SubUpdate(deltaTime);
    // A phone's back button often goes down and up within one frame.
    const engine::Input& input = engine::Engine::Get().GetInput();
    const bool escapeHeld =
        input.GetKey(engine::KeyCode::ESCAPE) || input.GetKeyDown(engine::KeyCode::ESCAPE);
    // Fires only on the change from up to down, so a key held for ten frames acts once.
    if (escapeHeld && !mEscapeKeyFlg) {
        SubBackKeyAction();
    }
    mEscapeKeyFlg = escapeHeld;
}

void BaseSceneManager::OnPauseHook(bool pauseStatus) {
    if (pauseStatus) {
        SubOnPauseAction();
        // Saved after the hook, so settings changed there are included.
        SaveSettings();
    } else {
        SubOnResumeAction();
    }
}

void BaseSceneManager::ApplyStoredVolumes() {
    const SystemSaveData& settings = Global::Instance().GetSystemSD();
    AudioManager::Instance().SetSeVolume(AudioManager::StepToVolume(settings.mSeVolume));
    AudioManager::Instance().SetBgmVolume(AudioManager::StepToVolume(settings.mBgmVolume));
}

void BaseSceneManager::CountPlayTimeSecond() {
    int32_t& playTime = Global::Instance().GetSystemSD().mPlayTime;
    playTime = playTime >= MAX_PLAY_TIME ? MAX_PLAY_TIME : playTime + 1;
}

void BaseSceneManager::SaveSettings() {
    Global::Instance().SaveSystemSD();
}
