#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace engine {

// One sound of the game: a clip, a volume, a loop switch.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;

    std::shared_ptr<const AudioClip> mClip;
    bool mLoop = false;

    float GetVolume() const { return mVolume; }
    void SetVolume(float volume);
    void Play();
    void PlayOneShot(float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;

private:
    AudioDevice::VoiceId mVoice = 0;
    float mVolume = 1.0f;
};

}  // namespace engine
