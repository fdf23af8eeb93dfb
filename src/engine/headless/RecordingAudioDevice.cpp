/*
 * Records each play, stop and volume call in a bounded list and keeps a small state per voice
 * beside it. Count searches the list, while IsPlaying and GetVoiceVolume answer from the voice
 * states. No time passes for a voice, so a clip never ends by itself.
 */
#include "engine/headless/RecordingAudioDevice.h"

#include <utility>

#include "engine/AudioClip.h"

namespace engine {

namespace {
std::string PathOf(const AudioClip* clip) {
    return clip != nullptr && !clip->Empty() ? clip->mPath : "";
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length check comes first because the subtraction would wrap for a suffix longer than the
    // string. An empty suffix matches any path, which lets Count take in every kept call of a
    // kind.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

AudioDevice::VoiceId RecordingAudioDevice::CreateVoice() {
    const VoiceId id = mNext++;
    mVoices[id] = {};
    return id;
}

void RecordingAudioDevice::DestroyVoice(VoiceId voice) {
    mVoices.erase(voice);
}

void RecordingAudioDevice::Play(VoiceId voice, const AudioClip* clip, float volume, bool loop) {
    Record({Call::Kind::PLAY, voice, PathOf(clip), volume, loop});
    // Unlike Stop and SetVolume, this creates the state of a voice that is not in the map. A null
    // or empty clip is still recorded but leaves the voice not playing.
    mVoices[voice] = {clip != nullptr && !clip->Empty(), volume};
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    Record({Call::Kind::STOP, voice, "", 0.0f, false});
    if (auto it = mVoices.find(voice); it != mVoices.end()) {
        it->second.mPlaying = false;
    }
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
    Record({Call::Kind::SET_VOLUME, voice, "", volume, false});
    if (auto it = mVoices.find(voice); it != mVoices.end()) {
        it->second.mVolume = volume;
    }
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it != mVoices.end() && it->second.mPlaying;
}

void RecordingAudioDevice::PlayOneShot(VoiceId voice, const AudioClip* clip, float volume) {
    // The voice's state stays as it was, so a one-shot does not make IsPlaying true.
    Record({Call::Kind::PLAY_ONE_SHOT, voice, PathOf(clip), volume, false});
}

void RecordingAudioDevice::Record(Call call) {
    if (mCalls.size() >= MAX_CALLS) {
        mCalls.pop_front();
    }
    mCalls.push_back(std::move(call));
}

int RecordingAudioDevice::Count(Call::Kind kind, const std::string& suffix) const {
    int n = 0;
    for (const Call& c : mCalls) {
        if (c.mKind == kind && EndsWith(c.mClipPath, suffix)) {
            ++n;
        }
    }
    return n;
}

float RecordingAudioDevice::GetVoiceVolume(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0.0f : it->second.mVolume;
}

}  // namespace engine
