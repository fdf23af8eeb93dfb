/*
 * Plays generated tones through SdlAudioDevice and asks SDL_mixer itself which channels or music
 * are running and how loud. Callers hold a voice from CreateVoice and pass it to the other calls.
 * Clips with samples in memory play on mixer channels, while a clip left in its file plays on the
 * single music stream. The mixer is only read once WaitOpen has succeeded, as its answers mean
 * nothing before that.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "../engine/AssetBytes.h"
#include "engine/AudioClip.h"
#include "engine/sdl/SdlAudioDevice.h"

using engine::AudioClip;
using engine::SdlAudioDevice;

namespace {

// Makes a sine tone with the same value in every channel, interleaved frame by frame: 0.2 seconds
// at 22050 Hz is 4410 frames. The step per frame is fixed, so the pitch rises with the rate.
AudioClip Tone(int rate, int channels, float seconds) {
    AudioClip clip;
    clip.mPath = "Sounds/tone" + std::to_string(rate) + "_" + std::to_string(channels);
    clip.mSampleRate = rate;
    clip.mChannels = channels;
    const int frames = static_cast<int>(static_cast<float>(rate) * seconds);
    for (int i = 0; i < frames; ++i) {
        // The peak of 8000 fits well within 16 bits, so the cast cannot overflow.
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
        // The last argument of 0 keeps a driver already set by whoever runs the tests.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mAudio = std::make_unique<SdlAudioDevice>();
        if (!mAudio->WaitOpen()) {
            GTEST_SKIP() << "no audio driver";
        }
    }

    std::unique_ptr<SdlAudioDevice> mAudio;
};

TEST_F(SdlAudioDeviceTest, LoopPlaysUntilStoppedAtItsLiveVolume) {
    const AudioClip clip = Tone(22050, 1, 0.2f);
    const auto voice = mAudio->CreateVoice();
    // The clip lasts only 0.2 seconds; looping keeps it alive through the checks.
    mAudio->Play(voice, &clip, 1.0f, true);
    EXPECT_TRUE(mAudio->IsPlaying(voice));
    mAudio->SetVolume(voice, 0.25f);
    int playing = -1;
    // Passing -1 asks for the number of channels without changing it. The voice does not tell its
    // channel, so the one that is playing is searched for.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch) != 0) {
            playing = ch;
        }
    }
    ASSERT_GE(playing, 0);
    // A volume of -1 only reads the value: a quarter of 128 is 32.
    EXPECT_EQ(Mix_Volume(playing, -1), MIX_MAX_VOLUME / 4);
    mAudio->Stop(voice);
    EXPECT_FALSE(mAudio->IsPlaying(voice));
}

// The sounds counted below play in real time on the audio thread: long enough
// that no stall of a loaded machine ends them before they are counted.
constexpr float kLongSeconds = 30.0f;

TEST_F(SdlAudioDeviceTest, ManyOneShotsAllGetAChannel) {
    const AudioClip clip = Tone(44100, 2, kLongSeconds);
    const auto voice = mAudio->CreateVoice();
    for (int i = 0; i < 48; ++i) {
        mAudio->PlayOneShot(voice, &clip, 0.5f);
    }
    // SDL_mixer starts with 8 channels, so this holds only if the device allocates more.
    EXPECT_GE(Mix_Playing(-1), 48);
    // One-shots are not the voice's restartable sound.
    EXPECT_FALSE(mAudio->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, PlayRestartsTheVoiceInsteadOfStackingIt) {
    const AudioClip clip = Tone(48000, 2, kLongSeconds);
    const auto voice = mAudio->CreateVoice();
    mAudio->Play(voice, &clip, 1.0f, false);
    mAudio->Play(voice, &clip, 1.0f, false);
    // Both sounds would last 30 seconds, so a stacked second one would make this 2.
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

// Two seconds of 44.1 kHz stereo left in a file, as long music is.
AudioClip StreamedTone(const std::string& name) {
    const AudioClip tone = Tone(44100, 2, 2.0f);
    const auto bytes = test_bytes::Wav(2, 44100, tone.mSamples);
    const std::string file = ::testing::TempDir() + "/" + name + ".wav";
    test_bytes::WriteFile(file, bytes);
    // The 44 bytes are the header of a plain PCM WAV file. The parser gets no samples, just the
    // full size and the path, so the file has to stay in place while it plays.
    const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 44);
    AudioClip clip = AudioClip::ParseWavHead(head, bytes.size(), file);
    clip.mPath = "Sounds/" + name;
    return clip;
}

TEST_F(SdlAudioDeviceTest, MusicInItsFileStreamsAtItsVoicesVolume) {
    const AudioClip title = StreamedTone("stream_title");
    const AudioClip field = StreamedTone("stream_field");
    const auto titleVoice = mAudio->CreateVoice();
    const auto fieldVoice = mAudio->CreateVoice();
    mAudio->Play(titleVoice, &title, 0.5f, true);
    EXPECT_TRUE(mAudio->IsPlaying(titleVoice));
    EXPECT_NE(Mix_PlayingMusic(), 0);
    // No channel is in use, which shows that the clip went to the music stream.
    EXPECT_EQ(Mix_Playing(-1), 0);
    mAudio->SetVolume(titleVoice, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    // One stream at a time: the next music ends the first.
    mAudio->Play(fieldVoice, &field, 1.0f, true);
    EXPECT_FALSE(mAudio->IsPlaying(titleVoice));
    EXPECT_TRUE(mAudio->IsPlaying(fieldVoice));
    mAudio->Stop(titleVoice);
    EXPECT_NE(Mix_PlayingMusic(), 0) << "stopping a voice that lost the stream leaves it alone";
    mAudio->Stop(fieldVoice);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(mAudio->IsPlaying(fieldVoice));
}

// The window's device opens once the first frame is up; a test's at once.
class SdlAudioDeviceOpeningTest : public ::testing::TestWithParam<bool> {};

TEST_P(SdlAudioDeviceOpeningTest, WhatVoicesAskForWhileOpeningStartsOnceOpen) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bool openNow = GetParam();
    const AudioClip music = Tone(48000, 2, 0.5f);
    const AudioClip jingle = Tone(22050, 1, 0.5f);
    SdlAudioDevice audio(true, openNow);
    const auto musicVoice = audio.CreateVoice();
    const auto stoppedVoice = audio.CreateVoice();
    audio.Play(musicVoice, &music, 0.5f, true);
    audio.Play(stoppedVoice, &jingle, 1.0f, false);
    audio.Stop(stoppedVoice);
    // The voice counts as playing although the device may not be open yet, so game code need not
    // wait.
    EXPECT_TRUE(audio.IsPlaying(musicVoice));
    if (!openNow) {
        // Gives an opening that wrongly started in the background time to show itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        audio.Poll();
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before it was asked to";
        EXPECT_TRUE(audio.IsPlaying(musicVoice));
        audio.Open();
    }
    if (!audio.WaitOpen()) {
        GTEST_SKIP() << "no audio driver";
    }
    EXPECT_TRUE(audio.IsPlaying(musicVoice));
    EXPECT_FALSE(audio.IsPlaying(stoppedVoice));
    // Only the looping music is left; the jingle was stopped before it could be started late.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

INSTANTIATE_TEST_SUITE_P(Opening, SdlAudioDeviceOpeningTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("AtOnce") : std::string("WhenAsked");
                         });

TEST(SdlAudioDeviceSilentTest, ASilentDeviceAcceptsEverything) {
    SdlAudioDevice silent(false);
    const AudioClip clip = Tone(22050, 1, 0.1f);
    const auto voice = silent.CreateVoice();
    silent.Play(voice, &clip, 1.0f, true);
    silent.PlayOneShot(voice, &clip, 1.0f);
    silent.SetVolume(voice, 0.5f);
    // Even a looping clip never counts as playing here, so code that waits for a sound to end is
    // not held up.
    EXPECT_FALSE(silent.IsPlaying(voice));
    silent.DestroyVoice(voice);
}

}  // namespace
