#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/AudioDevice.h"

namespace engine {

// Plays nothing and remembers the calls, so tests can hear with their eyes.
// Only the latest MAX_CALLS are kept: a bot plays for hours on it.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Call {
        enum class Kind { PLAY, PLAY_ONE_SHOT, STOP, SET_VOLUME };
        Kind mKind;
        VoiceId mVoice;
        std::string mClipPath;  // empty when the source had no clip
        float mVolume;
        bool mLoop;
    };

    static constexpr size_t MAX_CALLS = 4096;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) override;
    // It plays nothing, so a clip in its file is as good as a decoded one.
    bool CanStream() const override { return true; }
    void SetPaused(bool paused) override { mPaused = paused; }
    bool IsPaused() const { return mPaused; }

    const std::deque<Call>& GetCalls() const { return mCalls; }
    void ClearCalls() { mCalls.clear(); }
    // Calls of one kind whose clip path ends with `suffix`.
    int Count(Call::Kind kind, const std::string& suffix = "") const;
    float GetVoiceVolume(VoiceId voice) const;

private:
    struct Voice {
        bool mPlaying = false;
        float mVolume = 1.0f;
    };
    void Record(Call call);

    std::deque<Call> mCalls;
    std::map<VoiceId, Voice> mVoices;
    VoiceId mNext = 1;
    bool mPaused = false;
};

}  // namespace engine
