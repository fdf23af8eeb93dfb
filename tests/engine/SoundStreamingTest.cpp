/*
 * Checks which sounds are decoded into memory and which are left in their file. Each test writes a
 * long and a short WAV file, then loads them by name through the engine's resources. Streaming can
 * be turned off, and then the long one is decoded too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetBytes.h"
#include "EngineFixture.h"
#include "engine/AudioClip.h"

namespace {

class SoundStreamingTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base has to run first, since the lines below use the engine.
        EngineFixture::SetUp();
        // One folder a test: CTest runs them side by side.
        mFolder = ::testing::TempDir() + "/gorvane_sound_streaming_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        mEngine->GetFiles().CreateFolders(mFolder + "/Sounds");
        mEngine->GetResources().SetSearchFolders({mFolder});
        // Twelve seconds of music and a tenth of a second of a blow, 48 kHz stereo.
        Write("Sounds/music", 48000 * 2 * 12);
        Write("Sounds/blow", 4800 * 2);
    }

    // `samples` counts the values of both channels together, so twelve seconds take 48000 * 2 * 12
    // = 1152000.
    void Write(const std::string& name, size_t samples) {
        test_bytes::WriteFile(mFolder + "/" + name + ".wav",
                              test_bytes::Wav(2, 48000, std::vector<int16_t>(samples, 100)));
    }

    std::string mFolder;
};

TEST_F(SoundStreamingTest, MusicStaysInItsFileAndShortSoundsAreDecoded) {
    const auto music = mEngine->GetResources().LoadAudioClip("Sounds/music");
    EXPECT_TRUE(music->IsStreamed());
    EXPECT_TRUE(music->mSamples.empty());
    EXPECT_EQ(music->mStreamFile, mFolder + "/Sounds/music.wav");
    // The length must be known although no samples are held.
    EXPECT_FLOAT_EQ(music->GetLengthSeconds(), 12.0f);

    const auto blow = mEngine->GetResources().LoadAudioClip("Sounds/blow");
    EXPECT_FALSE(blow->IsStreamed());
    EXPECT_EQ(blow->mSamples.size(), 4800u * 2);
}

TEST_F(SoundStreamingTest, WithoutStreamingEverySoundIsDecoded) {
    // Comes before the load, as the clip is already streamed or decoded when it is returned.
    mEngine->GetResources().SetStreamLongSounds(false);
    const auto music = mEngine->GetResources().LoadAudioClip("Sounds/music");
    EXPECT_FALSE(music->IsStreamed());
    EXPECT_EQ(music->mSamples.size(), 48000u * 2 * 12);
}

}  // namespace
