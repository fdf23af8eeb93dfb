/*
 * Plays clips by handing them to the page's audio functions under integer ids. Voices and buffers
 * are numbered here from 1, which leaves 0 to mean no voice or no buffer. Ordinary clips get their
 * buffer from GetBuffer and streamed ones from GetStreamBuffer, and both keep it for reuse.
 * Streamed sound has a single slot, mStream, which waits until its file can be read; StartArrived
 * must be called again for a sound still waiting. mVoiceVolumes holds the live voices and their
 * volumes, and an id missing from it counts as unknown.
 */
#include "engine/web/WebAudioDevice.h"

#include <algorithm>

#include "engine/AudioClip.h"

extern "C" {
void gorvane_audio_init();
void gorvane_audio_create_buffer(int buffer, const int16_t* samples, int frames, int channels,
                                 int rate);
void gorvane_audio_delete_buffer(int buffer);
void gorvane_audio_create_voice(uint32_t voice);
void gorvane_audio_delete_voice(uint32_t voice);
void gorvane_audio_play(uint32_t voice, int buffer, float volume, int loop);
void gorvane_audio_play_one_shot(uint32_t voice, int buffer, float gain);
void gorvane_audio_stop(uint32_t voice);
void gorvane_audio_set_volume(uint32_t voice, float volume);
int gorvane_audio_is_playing(uint32_t voice);
void gorvane_audio_set_paused(int paused);
}

namespace engine {

namespace {
constexpr int kMaxChannels = 8;
constexpr size_t kMaxStreamBytes = 64u * 1024u * 1024u;
}  // namespace

// The file system is kept by reference and must outlive this device, since streamed files are read
// when they are needed.
WebAudioDevice::WebAudioDevice(FileSystem& files) : mFiles(files) {
    gorvane_audio_init();
}

AudioDevice::VoiceId WebAudioDevice::CreateVoice() {
    const VoiceId id = mNextVoice++;
    mVoiceVolumes[id] = 1.0f;
    gorvane_audio_create_voice(id);
    return id;
}

void WebAudioDevice::DestroyVoice(VoiceId voice) {
    // One-shots ring out; a loop would never end, so it stops with its voice.
    EndStream(voice);
    // The erase count lets a second destroy of the same voice, or an unknown id, pass without
    // reaching the page.
    if (mVoiceVolumes.erase(voice) > 0) {
        gorvane_audio_delete_voice(voice);
    }
}

int WebAudioDevice::GetBuffer(const AudioClip* clip) {
    // The channel check also protects MakeBuffer, which divides by the channel count.
    if (clip == nullptr || clip->Empty() || clip->mSampleRate <= 0 || clip->mChannels <= 0 ||
        clip->mChannels > kMaxChannels) {
        return 0;
    }
    if (auto it = mBuffers.find(clip); it != mBuffers.end()) {
        // The map is keyed by address, so path and sample count are compared as well. On a
        // mismatch the old page buffer is deleted before a new one is made, or its id would be
        // lost.
        if (it->second.mPath == clip->mPath && it->second.mSampleCount == clip->mSamples.size()) {
            return it->second.mId;
        }
        gorvane_audio_delete_buffer(it->second.mId);
        mBuffers.erase(it);
    }
    const int id = MakeBuffer(*clip);
    if (id != 0) {
        mBuffers[clip] = {clip->mPath, clip->mSamples.size(), id};
    }
    return id;
}

int WebAudioDevice::MakeBuffer(const AudioClip& clip) {
    // A frame is one sample per channel, and an incomplete last frame is dropped: 9 samples in 2
    // channels make 4 frames.
    const int frames = static_cast<int>(clip.mSamples.size() / static_cast<size_t>(clip.mChannels));
    if (frames <= 0) {
        return 0;
    }
    const int id = mNextBuffer++;
    gorvane_audio_create_buffer(id, clip.mSamples.data(), frames, clip.mChannels, clip.mSampleRate);
    return id;
}

int WebAudioDevice::GetStreamBuffer(const std::string& file) {
    if (auto it = mStreamBuffers.find(file); it != mStreamBuffers.end()) {
        return it->second;
    }
    // A failed read is not stored in mStreamBuffers, so the next call tries the file again. Only a
    // file that was read gets an entry, even if its id is 0.
    const std::optional<std::vector<uint8_t>> bytes = mFiles.Read(file, kMaxStreamBytes);
    if (!bytes) {
        return 0;  // not here yet
    }
    const AudioClip clip = AudioClip::ParseWav(*bytes);
    const int id = clip.mChannels > 0 && clip.mChannels <= kMaxChannels && clip.mSampleRate > 0
                       ? MakeBuffer(clip)
                       : 0;
    // A broken file is not read again.
    mStreamBuffers[file] = id;
    return id;
}

void WebAudioDevice::PlayStream(VoiceId voice, const AudioClip& clip, bool loop) {
    // One streamed sound at a time: the new one ends the one before.
    if (mStream.mVoice != 0 && mStream.mVoice != voice) {
        gorvane_audio_stop(mStream.mVoice);
    }
    // The voice's earlier sound is stopped here because the new one may have to wait for its file,
    // and the old one would play on meanwhile.
    gorvane_audio_stop(voice);
    mStream = {voice, clip.mStreamFile, loop, true};
    StartArrived();
}

// Does nothing unless a stream is waiting, so it can be called repeatedly without restarting music
// that already plays.
void WebAudioDevice::StartArrived() {
    if (!mStream.mWaiting) {
        return;
    }
    const int buffer = GetStreamBuffer(mStream.mFile);
    if (buffer == 0) {
        return;
    }
    mStream.mWaiting = false;
    // The volume is looked up at this moment, so a SetVolume made while the file was awaited takes
    // effect. The voice is still in the map, because DestroyVoice clears the stream slot before
    // erasing it.
    gorvane_audio_play(mStream.mVoice, buffer, mVoiceVolumes[mStream.mVoice],
                       mStream.mLoop ? 1 : 0);
}

void WebAudioDevice::EndStream(VoiceId voice) {
    // Only the owner of the slot clears it, so stopping another voice leaves the music alone.
    // Clearing also cancels a pending start; the page's sound is left for the caller to stop.
    if (mStream.mVoice == voice) {
        mStream = {};
    }
}

void WebAudioDevice::Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) {
    auto it = mVoiceVolumes.find(voice);
    if (it == mVoiceVolumes.end()) {
        return;
    }
    it->second = std::clamp(volume, 0.0f, 1.0f);
    if (clip != nullptr && clip->IsStreamed()) {
        // Set now because a waiting stream does not reach gorvane_audio_play yet, while one-shots
        // on this voice already pass through its gain.
        gorvane_audio_set_volume(voice, it->second);
        PlayStream(voice, *clip, loop);
        return;
    }
    // Without this, music still waiting on the voice would start later and replace the ordinary
    // clip.
    EndStream(voice);
    const int buffer = GetBuffer(clip);
    if (buffer == 0) {
        gorvane_audio_stop(voice);
        gorvane_audio_set_volume(voice, it->second);
        return;
    }
    gorvane_audio_play(voice, buffer, it->second, loop ? 1 : 0);
}

void WebAudioDevice::Stop(VoiceId voice) {
    EndStream(voice);
    if (mVoiceVolumes.count(voice) > 0) {
        gorvane_audio_stop(voice);
    }
}

void WebAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = mVoiceVolumes.find(voice);
    if (it == mVoiceVolumes.end()) {
        return;
    }
    it->second = std::clamp(volume, 0.0f, 1.0f);
    gorvane_audio_set_volume(voice, it->second);
}

bool WebAudioDevice::IsPlaying(VoiceId voice) const {
    return mVoiceVolumes.count(voice) > 0 && gorvane_audio_is_playing(voice) != 0;
}

void WebAudioDevice::PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) {
    const int buffer = GetBuffer(clip);
    if (buffer == 0) {
        return;
    }
    const float level = std::clamp(volume, 0.0f, 1.0f);
    auto it = mVoiceVolumes.find(voice);
    if (it == mVoiceVolumes.end()) {
        gorvane_audio_play_one_shot(0, buffer, level);  // no voice: straight out
        return;
    }
    // Played through the voice's gain, so its volume is relative to the voice's.
    gorvane_audio_play_one_shot(voice, buffer, it->second > 0.0f ? level / it->second : 0.0f);
}

void WebAudioDevice::SetPaused(bool paused) {
    gorvane_audio_set_paused(paused ? 1 : 0);
}

}  // namespace engine
