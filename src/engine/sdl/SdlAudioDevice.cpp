#include "engine/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "engine/AudioClip.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
}  // namespace

SdlAudioDevice::SdlAudioDevice(bool wantSound) {
    if (!wantSound) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "audio off: " << SDL_GetError() << '\n';
        return;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "audio off: " << Mix_GetError() << '\n';
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&mFrequency, &mFormat, &mChannels);
    mMixChannels = Mix_AllocateChannels(kInitialChannels);
    mChannelUse.resize(static_cast<size_t>(mMixChannels));
    mOpen = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!mOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : mChunks) {
        (void)clip;
        Mix_FreeChunk(chunk.mChunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

AudioDevice::VoiceId SdlAudioDevice::CreateVoice() {
    const VoiceId id = mNextVoice++;
    mVoices[id] = Voice{};
    return id;
}

void SdlAudioDevice::DestroyVoice(VoiceId voice) {
    // One-shots ring out; a loop would never end, so it stops with its voice.
    Stop(voice);
    mVoices.erase(voice);
    for (ChannelUse& use : mChannelUse) {
        if (use.mVoice == voice) {
            use.mVoice = 0;
        }
    }
}

Mix_Chunk* SdlAudioDevice::GetChunk(const AudioClip& clip) {
    if (clip.Empty() || clip.mSampleRate <= 0 || clip.mChannels <= 0 || clip.mChannels > 8) {
        return nullptr;
    }
    if (auto it = mChunks.find(&clip); it != mChunks.end()) {
        if (it->second.mPath == clip.mPath && it->second.mSampleCount == clip.mSamples.size()) {
            return it->second.mChunk;
        }
        Mix_FreeChunk(it->second.mChunk);
        mChunks.erase(it);
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.mChannels), clip.mSampleRate,
                          mFormat, static_cast<Uint8>(mChannels), mFrequency) < 0) {
        std::cerr << "audio clip " << clip.mPath << " not convertible: " << SDL_GetError() << '\n';
        return nullptr;
    }
    const size_t bytes = clip.mSamples.size() * sizeof(int16_t);
    Chunk chunk;
    chunk.mPath = clip.mPath;
    chunk.mSampleCount = clip.mSamples.size();
    chunk.mData.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk.mData.data(), clip.mSamples.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = chunk.mData.data();
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        std::cerr << "audio clip " << clip.mPath << " conversion failed: " << SDL_GetError()
                  << '\n';
        return nullptr;
    }
    const auto converted = static_cast<Uint32>(cvt.needed != 0 ? cvt.len_cvt : cvt.len);
    chunk.mChunk = Mix_QuickLoad_RAW(chunk.mData.data(), converted);
    if (chunk.mChunk == nullptr) {
        return nullptr;
    }
    return mChunks.emplace(&clip, std::move(chunk)).first->second.mChunk;
}

int SdlAudioDevice::StartOnFreeChannel(Mix_Chunk* chunk, int loops, float volume) {
    int channel = -1;
    for (int i = 0; i < mMixChannels && channel < 0; ++i) {
        if (Mix_Playing(i) == 0) {
            channel = i;
        }
    }
    if (channel < 0 && mMixChannels < kMaxChannels) {
        channel = mMixChannels;
        mMixChannels = Mix_AllocateChannels(std::min(mMixChannels * 2, kMaxChannels));
        mChannelUse.resize(static_cast<size_t>(mMixChannels));
    }
    if (channel < 0 || channel >= mMixChannels) {
        return -1;
    }
    // Volume first, so the first samples are already at the right level.
    Mix_Volume(channel, ToMixVolume(volume));
    return Mix_PlayChannel(channel, chunk, loops);
}

bool SdlAudioDevice::OwnsChannel(VoiceId voice, int channel) const {
    return channel >= 0 && static_cast<size_t>(channel) < mChannelUse.size() &&
           mChannelUse[static_cast<size_t>(channel)].mVoice == voice &&
           !mChannelUse[static_cast<size_t>(channel)].mOneShot && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return;
    }
    it->second.mVolume = volume;
    Stop(voice);
    Mix_Chunk* chunk = mOpen && clip != nullptr ? GetChunk(*clip) : nullptr;
    if (chunk == nullptr) {
        return;
    }
    const int channel = StartOnFreeChannel(chunk, loop ? -1 : 0, volume);
    if (channel < 0) {
        return;
    }
    mChannelUse[static_cast<size_t>(channel)] = {voice, 1.0f, false};
    it->second.mChannel = channel;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return;
    }
    if (mOpen && OwnsChannel(voice, it->second.mChannel)) {
        Mix_HaltChannel(it->second.mChannel);
    }
    it->second.mChannel = -1;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return;
    }
    it->second.mVolume = volume;
    if (!mOpen) {
        return;
    }
    for (size_t channel = 0; channel < mChannelUse.size(); ++channel) {
        const ChannelUse& use = mChannelUse[channel];
        if (use.mVoice == voice && Mix_Playing(static_cast<int>(channel)) != 0) {
            Mix_Volume(static_cast<int>(channel), ToMixVolume(volume * use.mGain));
        }
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return mOpen && it != mVoices.end() && OwnsChannel(voice, it->second.mChannel);
}

void SdlAudioDevice::PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) {
    Mix_Chunk* chunk = mOpen && clip != nullptr ? GetChunk(*clip) : nullptr;
    if (chunk == nullptr) {
        return;
    }
    const int channel = StartOnFreeChannel(chunk, 0, volume);
    if (channel < 0) {
        return;
    }
    auto it = mVoices.find(voice);
    const float voiceVolume = it != mVoices.end() ? it->second.mVolume : 0.0f;
    mChannelUse[static_cast<size_t>(channel)] = {
        voice, voiceVolume > 0.0f ? volume / voiceVolume : 1.0f, true};
}

}  // namespace engine
