#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/AudioClip.h"
#include "engine/sdl/SdlAudioDevice.h"

using engine::AudioClip;
using engine::SdlAudioDevice;

namespace {

AudioClip Tone(int rate, int channels, float seconds) {
    AudioClip clip;
    clip.mPath = "Sounds/tone" + std::to_string(rate) + "_" + std::to_string(channels);
    clip.mSampleRate = rate;
    clip.mChannels = channels;
    const int frames = static_cast<int>(static_cast<float>(rate) * seconds);
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<int16_t>(8000.0 * std::sin(i * 0.05));
        for (int c = 0; c < channels; ++c) {
            clip.mSamples.push_back(s);
        }
    }
    return clip;
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mAudio = std::make_unique<SdlAudioDevice>();
        if (!mAudio->IsOpen()) {
            GTEST_SKIP() << "no audio driver";
        }
    }

    std::unique_ptr<SdlAudioDevice> mAudio;
};

TEST_F(SdlAudioDeviceTest, LoopPlaysUntilStoppedAtItsLiveVolume) {
    const AudioClip clip = Tone(22050, 1, 0.2f);
    const auto voice = mAudio->CreateVoice();
    mAudio->Play(voice, &clip, 1.0f, true);
    EXPECT_TRUE(mAudio->IsPlaying(voice));
    mAudio->SetVolume(voice, 0.25f);
    int playing = -1;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch) != 0) {
            playing = ch;
        }
    }
    ASSERT_GE(playing, 0);
    EXPECT_EQ(Mix_Volume(playing, -1), MIX_MAX_VOLUME / 4);
    mAudio->Stop(voice);
    EXPECT_FALSE(mAudio->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, ManyOneShotsAllGetAChannel) {
    const AudioClip clip = Tone(44100, 2, 2.0f);
    const auto voice = mAudio->CreateVoice();
    for (int i = 0; i < 48; ++i) {
        mAudio->PlayOneShot(voice, &clip, 0.5f);
    }
    EXPECT_GE(Mix_Playing(-1), 48);
    // One-shots are not the voice's restartable sound.
    EXPECT_FALSE(mAudio->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, PlayRestartsTheVoiceInsteadOfStackingIt) {
    const AudioClip clip = Tone(48000, 2, 1.0f);
    const auto voice = mAudio->CreateVoice();
    mAudio->Play(voice, &clip, 1.0f, false);
    mAudio->Play(voice, &clip, 1.0f, false);
    EXPECT_EQ(Mix_Playing(-1), 1);
    mAudio->DestroyVoice(voice);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioDeviceTest, MissingAndEmptyClipsAreIgnored) {
    const AudioClip empty;
    const auto voice = mAudio->CreateVoice();
    mAudio->Play(voice, nullptr, 1.0f, true);
    mAudio->Play(voice, &empty, 1.0f, true);
    mAudio->PlayOneShot(voice, &empty, 1.0f);
    EXPECT_FALSE(mAudio->IsPlaying(voice));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudioDeviceSilentTest, ASilentDeviceAcceptsEverything) {
    SdlAudioDevice silent(false);
    const AudioClip clip = Tone(22050, 1, 0.1f);
    const auto voice = silent.CreateVoice();
    silent.Play(voice, &clip, 1.0f, true);
    silent.PlayOneShot(voice, &clip, 1.0f);
    silent.SetVolume(voice, 0.5f);
    EXPECT_FALSE(silent.IsPlaying(voice));
    silent.DestroyVoice(voice);
}

}  // namespace
