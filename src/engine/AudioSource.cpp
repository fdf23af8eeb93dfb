/*
 * Each source asks the audio device for a voice when built, gives it back when destroyed, and
 * passes its calls on under that voice. The device is looked up anew for each call. With no engine
 * instance the calls do nothing, except that SetVolume still stores the volume.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
AudioDevice* CurrentDevice() {
    return Engine::HasInstance() ? &Engine::Get().GetAudio() : nullptr;
}
}  // namespace

AudioSource::AudioSource() {
    if (AudioDevice* device = CurrentDevice()) {
        mVoice = device->CreateVoice();
    }
}

AudioSource::~AudioSource() {
    if (AudioDevice* device = CurrentDevice()) {
        device->DestroyVoice(mVoice);
    }
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = CurrentDevice()) {
        device->SetVolume(mVoice, mVolume);
    }
}

void AudioSource::Play() {
    if (AudioDevice* device = CurrentDevice()) {
        device->Play(mVoice, mClip.get(), mVolume, mLoop);
    }
}

void AudioSource::PlayOneShot(float volumeScale) {
    if (AudioDevice* device = CurrentDevice()) {
        // The product is clamped again because the scale may exceed 1: volume 0.5 at scale 3 plays
        // at 1.
        device->PlayOneShot(mVoice, mClip.get(), std::clamp(mVolume * volumeScale, 0.0f, 1.0f));
    }
}

void AudioSource::Stop() {
    if (AudioDevice* device = CurrentDevice()) {
        device->Stop(mVoice);
    }
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = CurrentDevice();
    return device != nullptr && device->IsPlaying(mVoice);
}

}  // namespace engine
