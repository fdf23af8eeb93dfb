/*
 * Checks the audio device that records calls instead of playing them. Its call list is bounded and
 * drops the oldest entries, and a destroyed voice ignores later calls.
 */
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/headless/RecordingAudioDevice.h"

namespace {

using engine::RecordingAudioDevice;

TEST(RecordingAudioDeviceTest, KeepsTheLatestCallsOnly) {
    RecordingAudioDevice audio;
    engine::AudioClip blow;
    blow.mPath = "Sounds/blow";
    blow.mSampleRate = 22050;
    blow.mChannels = 1;
    blow.mSamples = {1, 2, 3};
    const auto voice = audio.CreateVoice();
    const size_t extra = 10;
    for (size_t i = 0; i < RecordingAudioDevice::MAX_CALLS + extra; ++i) {
        // The volume doubles as the call's index. With ten calls too many, indices 0 to 9 are
        // dropped and the front entry holds 10.
        audio.PlayOneShot(voice, &blow, static_cast<float>(i));
    }
    ASSERT_EQ(audio.GetCalls().size(), RecordingAudioDevice::MAX_CALLS);
    EXPECT_EQ(audio.GetCalls().front().mVolume, static_cast<float>(extra));
    EXPECT_EQ(audio.GetCalls().back().mVolume,
              static_cast<float>(RecordingAudioDevice::MAX_CALLS + extra - 1));
}

TEST(RecordingAudioDeviceTest, AGoneVoiceStaysGone) {
    RecordingAudioDevice audio;
    const auto voice = audio.CreateVoice();
    audio.SetVolume(voice, 0.5f);
    audio.DestroyVoice(voice);
    // This must not bring the voice back: its volume reads 0 afterwards, not 0.25 or the earlier
    // 0.5.
    audio.SetVolume(voice, 0.25f);
    audio.Stop(voice);
    EXPECT_EQ(audio.GetVoiceVolume(voice), 0.0f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

}  // namespace
