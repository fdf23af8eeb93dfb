#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

namespace engine {

// Sounds through SDL2_mixer. Every sound takes a free mixer channel (more are
// made when all are busy, so a crowded fight never cuts one off); a voice
// remembers the channel of its looping or restartable sound. Without an audio
// device it stays silent.
class SdlAudioDevice : public AudioDevice {
public:
    // Silent from the start when `wantSound` is false.
    explicit SdlAudioDevice(bool wantSound = true);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return mOpen; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) override;

private:
    struct Chunk {
        // What the chunk was made from, so a new clip at a freed clip's
        // address is not mistaken for it.
        std::string mPath;
        size_t mSampleCount = 0;
        std::vector<uint8_t> mData;  // in the device's format; the chunk points into it
        Mix_Chunk* mChunk = nullptr;
    };
    struct Voice {
        float mVolume = 1.0f;
        int mChannel = -1;  // of the last Play
    };
    struct ChannelUse {
        VoiceId mVoice = 0;
        float mGain = 1.0f;  // the sound's volume relative to its voice's
        bool mOneShot = true;
    };

    Mix_Chunk* GetChunk(const AudioClip& clip);
    int StartOnFreeChannel(Mix_Chunk* chunk, int loops, float volume);
    bool OwnsChannel(VoiceId voice, int channel) const;
    static int ToMixVolume(float volume);

    bool mOpen = false;
    int mFrequency = 0;
    Uint16 mFormat = 0;
    int mChannels = 0;
    int mMixChannels = 0;
    std::unordered_map<const AudioClip*, Chunk> mChunks;
    std::unordered_map<VoiceId, Voice> mVoices;
    std::vector<ChannelUse> mChannelUse;
    VoiceId mNextVoice = 1;
};

}  // namespace engine
