/*
 * Plays voices and one-shots through SDL_mixer, opening the device on a helper thread so that the
 * caller need not wait. The helper leaves its result in mOpened; TakeOver joins it, copies the
 * result into the device's own fields and starts the clips parked meanwhile. From then on short
 * clips are converted once, cached as chunks and played on mixer channels, while streamed clips
 * share the single music stream. mChannelUse records which voice last started each channel, and
 * mStreamVoice does so for the stream, so a voice acts only on sound that is still its own.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <utility>

#include "engine/AudioClip.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
}  // namespace

SdlAudioDevice::SdlAudioDevice(bool wantSound, bool openNow) : mWaitsForOpen(wantSound) {
    if (openNow) {
        Open();
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    // The helper uses mMixer and writes mOpened, and a std::thread still joinable when destroyed
    // ends the process.
    WaitWhileOpening();
    if (!mOpen) {
        return;
    }
    // Playback stops before the memory it reads is freed, and chunks and stream go before the
    // mixer closes.
    mMixer.HaltChannel(-1);
    FreeStream();
    for (auto& [clip, chunk] : mChunks) {
        (void)clip;
        mMixer.FreeChunk(chunk.mChunk);
    }
    mMixer.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on the helper thread, so it touches only the mixer and a local spec. On each failure mOk
// stays false and the game goes on without sound.
SdlAudioDevice::OpenedSpec SdlAudioDevice::OpenOnThisThread(SdlMixer& mixer) {
    OpenedSpec spec;
    // SDL keeps its error text per thread, so it is read here.
    if (!mixer.Load()) {
        std::cerr << "audio off: " << SDL_GetError() << '\n';
        return spec;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "audio off: " << SDL_GetError() << '\n';
        return spec;
    }
    if (mixer.OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "audio off: " << Mix_GetError() << '\n';
        // Balances the SDL_InitSubSystem above, since the destructor quits audio only for a device
        // that opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return spec;
    }
    // Clips are converted to the format read back here, not to the one asked for.
    mixer.QuerySpec(&spec.mFrequency, &spec.mFormat, &spec.mChannels);
    spec.mOk = true;
    return spec;
}

void SdlAudioDevice::Open() {
    if (!mWaitsForOpen) {
        return;
    }
    // Cleared before the thread starts, so a second Open does nothing; a device made without
    // wantSound never gets this far.
    mWaitsForOpen = false;
    mOpener = std::thread([this] {
        mOpened = OpenOnThisThread(mMixer);
        // The release store pairs with the acquire load in Poll: whoever sees true also sees the
        // finished mOpened.
        mOpenerDone.store(true, std::memory_order_release);
    });
}

void SdlAudioDevice::Poll() {
    // Joins only once the helper has said it is done, so this does not wait for the device.
    if (mOpener.joinable() && mOpenerDone.load(std::memory_order_acquire)) {
        TakeOver();
    }
}

bool SdlAudioDevice::WaitOpen() {
    Open();
    WaitWhileOpening();
    return mOpen;
}

void SdlAudioDevice::WaitWhileOpening() {
    if (mOpener.joinable()) {
        TakeOver();
    }
}

// Blocks until the helper ends. After the join no other thread writes mOpened, so it is read
// without a lock.
void SdlAudioDevice::TakeOver() {
    mOpener.join();
    if (mOpened.mOk) {
        mFrequency = mOpened.mFrequency;
        mFormat = mOpened.mFormat;
        mChannels = mOpened.mChannels;
        mMixChannels = mMixer.AllocateChannels(kInitialChannels);
        mChannelUse.resize(static_cast<size_t>(mMixChannels));
        mOpen = true;
    }
    for (auto& [id, voice] : mVoices) {
        // The parked clip is cleared even when opening failed; otherwise IsPlaying would report
        // the voice as playing for ever.
        const AudioClip* clip = std::exchange(voice.mWaitingClip, nullptr);
        if (mOpen && clip != nullptr) {
            StartOnVoice(voice, id, clip, voice.mWaitingLoop);
        }
    }
    // A pause asked for during the opening was only stored; now it reaches the mixer, including
    // the clips just started.
    SetPaused(mPaused);
}

void SdlAudioDevice::SetPaused(bool paused) {
    mPaused = paused;
    if (!mOpen) {
        return;
    }
    if (paused) {
        mMixer.Pause(-1);
        mMixer.PauseMusic();
    } else {
        mMixer.Resume(-1);
        mMixer.ResumeMusic();
    }
}

int SdlAudioDevice::ToMixVolume(float volume) {
    // The added half rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 + 0.5, cut
    // to 90. Volumes outside 0 to 1 are clamped first.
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
    // One-shots still sounding lose their link to the voice; 0 stands for no voice.
    for (ChannelUse& use : mChannelUse) {
        if (use.mVoice == voice) {
            use.mVoice = 0;
        }
    }
}

// Returns the clip's samples in the device's format, converted on first use, or null when the clip
// cannot be played.
Mix_Chunk* SdlAudioDevice::GetChunk(const AudioClip& clip) {
    if (clip.Empty() || clip.mSampleRate <= 0 || clip.mChannels <= 0 || clip.mChannels > 8) {
        return nullptr;
    }
    if (auto it = mChunks.find(&clip); it != mChunks.end()) {
        // The key is the clip's address, which may later hold other content; a changed path or
        // sample count drops the old chunk and converts again.
        if (it->second.mPath == clip.mPath && it->second.mSampleCount == clip.mSamples.size()) {
            return it->second.mChunk;
        }
        mMixer.FreeChunk(it->second.mChunk);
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
    // SDL converts in place, so the buffer must have room for the largest step. 1000 mono 16-bit
    // samples are 2000 bytes; turned into stereo with len_mult 2 they need 4000.
    chunk.mData.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk.mData.data(), clip.mSamples.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = chunk.mData.data();
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        std::cerr << "audio clip " << clip.mPath << " conversion failed: " << SDL_GetError()
                  << '\n';
        return nullptr;
    }
    // len_cvt is set by the conversion alone, so without one the original length counts.
    const auto converted = static_cast<Uint32>(cvt.needed != 0 ? cvt.len_cvt : cvt.len);
    chunk.mChunk = mMixer.QuickLoad_RAW(chunk.mData.data(), converted);
    if (chunk.mChunk == nullptr) {
        return nullptr;
    }
    // The mixer's chunk points into mData instead of copying it. Moving the buffer into the map
    // keeps its address, so the chunk stays valid.
    return mChunks.emplace(&clip, std::move(chunk)).first->second.mChunk;
}

void SdlAudioDevice::StartStream(VoiceId id, const AudioClip& clip, float volume, bool loop) {
    // The same file played again reuses the loaded stream; another file replaces it, which ends
    // whatever was streaming.
    if (mStream == nullptr || mStreamFile != clip.mStreamFile) {
        FreeStream();
        mStream = mMixer.LoadMUS(clip.mStreamFile.c_str());
        if (mStream == nullptr) {
            std::cerr << "audio clip " << clip.mPath << " cannot stream: " << Mix_GetError()
                      << '\n';
            return;
        }
        mStreamFile = clip.mStreamFile;
    }
    mMixer.VolumeMusic(ToMixVolume(volume));
    // The mixer counts plays, not repeats: 1 is once, -1 for ever.
    if (mMixer.PlayMusic(mStream, loop ? -1 : 1) == 0) {
        mStreamVoice = id;
    }
}

bool SdlAudioDevice::OwnsStream(VoiceId voice) const {
    // mStreamVoice is not reset when a stream ends by itself, hence the question to the mixer.
    return mOpen && voice != 0 && mStreamVoice == voice && mMixer.PlayingMusic() != 0;
}

void SdlAudioDevice::FreeStream() {
    if (mStream != nullptr) {
        mMixer.HaltMusic();
        mMixer.FreeMusic(mStream);
    }
    mStream = nullptr;
    mStreamFile.clear();
    mStreamVoice = 0;
}

// Returns the channel used, or -1 when none is free or the mixer refuses.
int SdlAudioDevice::StartOnFreeChannel(Mix_Chunk* chunk, int loops, float volume) {
    int channel = -1;
    for (int i = 0; i < mMixChannels && channel < 0; ++i) {
        if (mMixer.Playing(i) == 0) {
            channel = i;
        }
    }
    if (channel < 0 && mMixChannels < kMaxChannels) {
        // With all channels busy, the first new one has the old count as its index. The count
        // doubles from 32 to 64, 128 and at last 256.
        channel = mMixChannels;
        mMixChannels = mMixer.AllocateChannels(std::min(mMixChannels * 2, kMaxChannels));
        mChannelUse.resize(static_cast<size_t>(mMixChannels));
    }
    // The mixer may grant fewer channels than asked for, so the index is checked against the real
    // count.
    if (channel < 0 || channel >= mMixChannels) {
        return -1;
    }
    // Volume first, so the first samples are already at the right level.
    mMixer.Volume(channel, ToMixVolume(volume));
    return mMixer.PlayChannelTimed(channel, chunk, loops, -1);
}

// A voice's mChannel can be out of date: its sound may have ended and the channel gone to another
// voice or a one-shot. Only the channel's own record, with the mixer still playing it, proves
// ownership.
bool SdlAudioDevice::OwnsChannel(VoiceId voice, int channel) const {
    return channel >= 0 && static_cast<size_t>(channel) < mChannelUse.size() &&
           mChannelUse[static_cast<size_t>(channel)].mVoice == voice &&
           !mChannelUse[static_cast<size_t>(channel)].mOneShot && mMixer.Playing(channel) != 0;
}

void SdlAudioDevice::Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) {
    Poll();
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return;
    }
    it->second.mVolume = volume;
    // Ends the voice's previous sound and any clip still parked, so a null clip just silences the
    // voice.
    Stop(voice);
    if (IsOpening()) {
        // Only the latest clip is kept, and by pointer: it must outlive the opening.
        it->second.mWaitingClip = clip;
        it->second.mWaitingLoop = loop;
        return;
    }
    StartOnVoice(it->second, voice, clip, loop);
}

void SdlAudioDevice::StartOnVoice(Voice& voice, VoiceId id, const AudioClip* clip, bool loop) {
    if (mOpen && clip != nullptr && clip->IsStreamed()) {
        StartStream(id, *clip, voice.mVolume, loop);
        return;
    }
    Mix_Chunk* chunk = mOpen && clip != nullptr ? GetChunk(*clip) : nullptr;
    if (chunk == nullptr) {
        return;
    }
    // Channels count repeats, unlike the music stream: 0 plays once, -1 loops for ever.
    const int channel = StartOnFreeChannel(chunk, loop ? -1 : 0, voice.mVolume);
    if (channel < 0) {
        return;
    }
    mChannelUse[static_cast<size_t>(channel)] = {id, 1.0f, false};
    voice.mChannel = channel;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return;
    }
    // One-shots do not pass OwnsChannel, so they go on sounding.
    if (mOpen && OwnsChannel(voice, it->second.mChannel)) {
        mMixer.HaltChannel(it->second.mChannel);
    }
    if (OwnsStream(voice)) {
        mMixer.HaltMusic();
    }
    if (mStreamVoice == voice) {
        mStreamVoice = 0;
    }
    it->second.mChannel = -1;
    it->second.mWaitingClip = nullptr;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return;
    }
    // Stored even without a device: a parked clip starts at this volume when TakeOver runs.
    it->second.mVolume = volume;
    if (!mOpen) {
        return;
    }
    if (OwnsStream(voice)) {
        mMixer.VolumeMusic(ToMixVolume(volume));
    }
    // Goes over all channels, not just mChannel, because a voice's one-shots may sound on several
    // at once.
    for (size_t channel = 0; channel < mChannelUse.size(); ++channel) {
        const ChannelUse& use = mChannelUse[channel];
        if (use.mVoice == voice && mMixer.Playing(static_cast<int>(channel)) != 0) {
            mMixer.Volume(static_cast<int>(channel), ToMixVolume(volume * use.mGain));
        }
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return false;
    }
    // A sound waiting for the device counts as playing, so callers do not restart it.
    return it->second.mWaitingClip != nullptr || OwnsStream(voice) ||
           (mOpen && OwnsChannel(voice, it->second.mChannel));
}

void SdlAudioDevice::PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) {
    // A short sound that cannot play now is dropped: late, it would be out of place.
    Poll();
    if (mOpen && clip != nullptr && clip->IsStreamed()) {
        // Only one stream sounds at a time; a long one-shot takes it over
        // and, like any one-shot, belongs to no voice.
        StartStream(0, *clip, volume, false);
        return;
    }
    Mix_Chunk* chunk = mOpen && clip != nullptr ? GetChunk(*clip) : nullptr;
    if (chunk == nullptr) {
        return;
    }
    const int channel = StartOnFreeChannel(chunk, 0, volume);
    if (channel < 0) {
        return;
    }
    auto it = mVoices.find(voice);
    // One-shots keep their level relative to the voice. Played at 0.5 on a voice at 0.25 the gain
    // is 2, so SetVolume(0.1) later brings it to 0.2. A silent or unknown voice gives gain 1,
    // which avoids a division by zero.
    const float voiceVolume = it != mVoices.end() ? it->second.mVolume : 0.0f;
    mChannelUse[static_cast<size_t>(channel)] = {
        voice, voiceVolume > 0.0f ? volume / voiceVolume : 1.0f, true};
}

}  // namespace engine
