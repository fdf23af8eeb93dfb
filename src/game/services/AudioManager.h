#pragma once

#include <map>

#include "game/ids/SoundId.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

// Plays the effects and the music. One instance for the process; its audio
// sources live on a keep-alive holder object, so music runs on across scenes.
class AudioManager {
public:
    static AudioManager& Instance();

    // A volume step 0-9 of the settings record as a source volume (step x 0.1).
    static float StepToVolume(int step);

    void AddSe(SoundId::ID id);
    void AddBgm(SoundId::ID id);
    void PlayOneShotSe(SoundId::ID id);
    void PlayBgm(SoundId::ID id);
    // Resumes the last requested music after StopBgm().
    void PlayBgm();
    void StopBgm();
    void StopBgm(SoundId::ID id);
    void StopSe(SoundId::ID id);
    void SetSeVolume(float volume);
    void SetBgmVolume(float volume);

    float GetSeVolume() const { return mSeVolume; }
    float GetBgmVolume() const { return mBgmVolume; }
    SoundId::ID GetCurrentBgm() const { return mCurrentBGM; }

private:
    using SourceMap = std::map<SoundId::ID, engine::AudioSource*>;

    AudioManager() = default;
    engine::SceneObject* GetHolder();
    engine::AudioSource* AddSource(SourceMap& map, SoundId::ID id, float volume);
    engine::AudioSource* FindSource(const SourceMap& map, SoundId::ID id) const;
    // The holder went with its scene world: start again as new.
    void ForgetHolder();

    static AudioManager* mInstance;
    engine::SceneObject* mAudioManager = nullptr;
    SourceMap mSeDictionary;
    SourceMap mBgmDictionary;
    float mSeVolume = 0.5f;
    float mBgmVolume = 0.5f;
    SoundId::ID mCurrentBGM = SoundId::ID::NUM;
    SoundId::ID mPrevBGM = SoundId::ID::NUM;
};
