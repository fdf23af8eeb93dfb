/*
 * Keeps one audio source per sound in two maps, effects and music, all on a single holder object.
 * Playing a sound creates its source on first use, while the Add methods do so ahead of time.
 * mCurrentBGM is the music now playing and mPrevBGM the last one asked for, with NUM standing for
 * none. When the holder goes, maps, volumes and music state return to their starting values.
 */
#include "game/services/AudioManager.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/services/ServiceHolder.h"

// Never destroyed: it outlives every scene, and its holder may die after static teardown.
AudioManager* AudioManager::mInstance = nullptr;

AudioManager& AudioManager::Instance() {
    if (mInstance == nullptr) {
        mInstance = new AudioManager();
    }
    return *mInstance;
}

float AudioManager::StepToVolume(int step) {
    // Step 7 gives 0.7; steps outside the range are clamped, so 12 gives 0.9 and -1 gives 0.
    return static_cast<float>(std::clamp(step, 0, 9)) * 0.1f;
}

engine::SceneObject* AudioManager::GetHolder() {
    // Creation can fail, so the pointer stays null and the next call tries again.
    if (mAudioManager == nullptr) {
        mAudioManager = engine::SceneObject::Create("AudioManager");
        if (mAudioManager != nullptr) {
            mAudioManager->SetKeepAlive(true);
            mAudioManager->AddComponent<ServiceHolder>([this] { ForgetHolder(); });
        }
    }
    return mAudioManager;
}

void AudioManager::ForgetHolder() {
    mAudioManager = nullptr;
    // The sources were components of the holder, so their pointers must not be used after it is
    // gone.
    mSeDictionary.clear();
    mBgmDictionary.clear();
    mSeVolume = 0.5f;
    mBgmVolume = 0.5f;
    mCurrentBGM = SoundId::ID::NUM;
    mPrevBGM = SoundId::ID::NUM;
}

// Finds or creates the source for an id. The volume applies only to a new source; an existing one
// is returned as it is.
engine::AudioSource* AudioManager::AddSource(SourceMap& map, SoundId::ID id, float volume) {
    if (engine::AudioSource* existing = FindSource(map, id)) {
        return existing;
    }
    engine::SceneObject* holder = GetHolder();
    if (holder == nullptr) {
        return nullptr;
    }
    auto* source = holder->AddComponent<engine::AudioSource>();
    const std::string path = SoundId::GetResourcePath(id);
    if (!path.empty()) {
        auto clip = engine::Engine::Get().GetResources().LoadAudioClip(path);
        // A missing or broken file leaves the source silent.
        if (!clip->Empty()) {
            source->mClip = std::move(clip);
        }
    }
    source->SetVolume(volume);
    // Stored even without a clip, so a missing file is not looked up again at each play.
    map[id] = source;
    return source;
}

engine::AudioSource* AudioManager::FindSource(const SourceMap& map, SoundId::ID id) const {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

void AudioManager::AddSe(SoundId::ID id) {
    AddSource(mSeDictionary, id, mSeVolume);
}

void AudioManager::AddBgm(SoundId::ID id) {
    AddSource(mBgmDictionary, id, mBgmVolume);
}

void AudioManager::PlayOneShotSe(SoundId::ID id) {
    // SE_ZERO means no effect, so no source is made for it.
    if (id == SoundId::ID::SE_ZERO) {
        return;
    }
    if (engine::AudioSource* source = AddSource(mSeDictionary, id, mSeVolume)) {
        source->PlayOneShot();
    }
}

void AudioManager::PlayBgm(SoundId::ID id) {
    // Without a running scene there is nothing to play on, and nothing to remember.
    if (id == mCurrentBGM || GetHolder() == nullptr) {
        return;
    }
    // Remembered before the source is made, so PlayBgm() can ask for it again even if that fails.
    mPrevBGM = id;
    if (engine::AudioSource* current = FindSource(mBgmDictionary, mCurrentBGM)) {
        current->Stop();
    }
    engine::AudioSource* source = AddSource(mBgmDictionary, id, mBgmVolume);
    if (source == nullptr) {
        return;
    }
    source->mLoop = true;
    source->Play();
    mCurrentBGM = id;
}

void AudioManager::PlayBgm() {
    if (mPrevBGM != SoundId::ID::NUM) {
        PlayBgm(mPrevBGM);
    }
}

void AudioManager::StopBgm() {
    if (engine::AudioSource* current = FindSource(mBgmDictionary, mCurrentBGM)) {
        current->Stop();
    }
    // mPrevBGM is left alone, which is what lets PlayBgm() resume this music.
    mCurrentBGM = SoundId::ID::NUM;
}

void AudioManager::StopBgm(SoundId::ID id) {
    if (engine::AudioSource* source = FindSource(mBgmDictionary, id)) {
        source->Stop();
    }
    // Stopped music is no longer the current one, or asking for it again would stay silent.
    if (id == mCurrentBGM) {
        mCurrentBGM = SoundId::ID::NUM;
    }
}

void AudioManager::StopSe(SoundId::ID id) {
    if (engine::AudioSource* source = FindSource(mSeDictionary, id)) {
        source->Stop();
    }
}

void AudioManager::SetSeVolume(float volume) {
    // The clamped value is kept for sources made later, and the loop brings the existing ones in
    // line.
    mSeVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, source] : mSeDictionary) {
        source->SetVolume(mSeVolume);
    }
}

void AudioManager::SetBgmVolume(float volume) {
    mBgmVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, source] : mBgmDictionary) {
        source->SetVolume(mBgmVolume);
    }
}
