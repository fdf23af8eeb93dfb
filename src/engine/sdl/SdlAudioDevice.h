#pragma once

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/sdl/SdlMixer.h"

namespace engine {

// Sounds through SDL2_mixer. Every sound takes a free mixer channel (more are
// made when all are busy, so a crowded fight never cuts one off); a voice
// remembers the channel of its looping or restartable sound. Music left in its
// file streams through the mixer's one music stream. Without an audio device
// it stays silent.
//
// The device opens on a thread of its own: finding out that there is no sound
// server or card can take a tenth of a second, which the first frames should
// not wait for. What a voice is asked to play meanwhile starts once it opens.
// SDL's subsystem counts and hints are not locked: the thread starts after the
// video subsystem, and the owner opens no gamepad (which adds hints) while it
// runs (WaitWhileOpening).
class SdlAudioDevice : public AudioDevice {
public:
    // Silent from the start when `wantSound` is false. Unless `openNow`, the
    // opening waits for Open(); what voices ask for meanwhile waits too.
    explicit SdlAudioDevice(bool wantSound = true, bool openNow = true);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return mOpen; }
    // Starts the opening; nothing when it has started or the device is silent.
    void Open();
    // Takes the device over once the opening thread is done; called every frame.
    void Poll();
    // Blocks until the opening is over; true when the device is open.
    bool WaitOpen();
    // Blocks while the opening thread runs; does not start it.
    void WaitWhileOpening();

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) override;
    bool CanStream() const override { return true; }
    void SetPaused(bool paused) override;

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
        // Asked for while the device was still opening.
        const AudioClip* mWaitingClip = nullptr;
        bool mWaitingLoop = false;
    };
    struct OpenedSpec {
        bool mOk = false;
        int mFrequency = 0;
        Uint16 mFormat = 0;
        int mChannels = 0;
    };
    struct ChannelUse {
        VoiceId mVoice = 0;
        float mGain = 1.0f;  // the sound's volume relative to its voice's
        bool mOneShot = true;
    };

    static OpenedSpec OpenOnThisThread(SdlMixer& mixer);
    void TakeOver();
    bool IsOpening() const { return mWaitsForOpen || mOpener.joinable(); }
    void StartOnVoice(Voice& voice, VoiceId id, const AudioClip* clip, bool loop);
    void StartStream(VoiceId id, const AudioClip& clip, float volume, bool loop);
    bool OwnsStream(VoiceId voice) const;
    void FreeStream();
    Mix_Chunk* GetChunk(const AudioClip& clip);
    int StartOnFreeChannel(Mix_Chunk* chunk, int loops, float volume);
    bool OwnsChannel(VoiceId voice, int channel) const;
    static int ToMixVolume(float volume);

    bool mOpen = false;
    bool mPaused = false;
    bool mWaitsForOpen = false;
    std::thread mOpener;
    std::atomic<bool> mOpenerDone{false};
    SdlMixer mMixer;     // loaded by the opener before it sets mOpenerDone
    OpenedSpec mOpened;  // written by the opener before it sets mOpenerDone
    int mFrequency = 0;
    Uint16 mFormat = 0;
    int mChannels = 0;
    int mMixChannels = 0;
    std::unordered_map<const AudioClip*, Chunk> mChunks;
    Mix_Music* mStream = nullptr;
    std::string mStreamFile;   // what mStream reads
    VoiceId mStreamVoice = 0;  // whose sound the stream is; 0 when nobody's
    std::unordered_map<VoiceId, Voice> mVoices;
    std::vector<ChannelUse> mChannelUse;
    VoiceId mNextVoice = 1;
};

}  // namespace engine
