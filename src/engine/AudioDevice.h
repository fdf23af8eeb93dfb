#pragma once

#include <cstdint>

namespace engine {

struct AudioClip;

// What a backend plays. A voice is one looping or restartable sound of one
// source; one-shots overlap freely and cannot be stopped one by one.
class AudioDevice {
public:
    using VoiceId = uint32_t;

    virtual ~AudioDevice() = default;
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual void Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Played to the end; `voice` names the source it came from.
    virtual void PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) = 0;
    // Whether it plays clips left in their files. One such clip sounds at a
    // time: starting another ends the first.
    virtual bool CanStream() const { return false; }
    // Holds every sound where it is, or lets it go on.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
