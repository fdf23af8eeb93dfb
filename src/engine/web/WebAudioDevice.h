#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/AudioDevice.h"
#include "engine/FileSystem.h"

namespace engine {

// Sounds through the Web Audio API (js/library_web_audio.js). Each clip
// becomes one audio buffer; each voice is a gain node that its looping or
// restartable sound and its one-shots play through, so its volume changes
// reach all of them. Browsers keep audio silent until the first touch or key;
// one-shots asked for before that are dropped rather than played late.
// Music is streamed: its file is decoded when it is first played, and music
// asked for before its file has arrived starts when it does.
class WebAudioDevice : public AudioDevice {
public:
    explicit WebAudioDevice(FileSystem& files);

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) override;
    void SetPaused(bool paused) override;
    bool CanStream() const override { return true; }
    // Starts the music that waits for its file, if the file is there now.
    void StartArrived();

private:
    // The one streamed sound: the voice it belongs to and the file it plays.
    struct Stream {
        VoiceId mVoice = 0;
        std::string mFile;
        bool mLoop = false;
        bool mWaiting = false;
    };

    struct Buffer {
        // What the buffer was made from, so a new clip at a freed clip's
        // address is not mistaken for it.
        std::string mPath;
        size_t mSampleCount = 0;
        int mId = 0;
    };

    // The page's buffer for the clip, made on first use; 0 when unplayable.
    int GetBuffer(const AudioClip* clip);
    // The buffer decoded from a streamed sound's file; 0 while it has not arrived.
    int GetStreamBuffer(const std::string& file);
    void PlayStream(VoiceId voice, const AudioClip& clip, bool loop);
    void EndStream(VoiceId voice);
    int MakeBuffer(const AudioClip& clip);

    FileSystem& mFiles;
    Stream mStream;
    std::unordered_map<std::string, int> mStreamBuffers;

    std::unordered_map<const AudioClip*, Buffer> mBuffers;
    std::unordered_map<VoiceId, float> mVoiceVolumes;
    VoiceId mNextVoice = 1;
    int mNextBuffer = 1;
};

}  // namespace engine
