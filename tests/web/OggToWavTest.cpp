/*
 * Tests the conversion of Ogg Vorbis bytes to a WAV image in memory: its result, its size limit
 * and its refusal of damaged input. The fixture compresses a real sound with the sox command line
 * tool and keeps the bytes in mOgg, which the tests feed to OggToWav::Convert. Where sox fails,
 * the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/AudioClip.h"
#include "engine/codec/OggToWav.h"

namespace {

// A file that cannot be opened yields an empty vector, not an error. Binary mode keeps the bytes
// free of newline translation.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One generated sound, compressed the way scripts/web ships it.
class OggToWavTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWavPath = std::filesystem::path(TestAssetDir()) / "Sounds" / "se_button.wav";
        ASSERT_TRUE(std::filesystem::exists(mWavPath));
        // Tests run side by side: each compresses into a file of its own.
        const auto ogg =
            std::filesystem::path(::testing::TempDir()) /
            ("gorvane_ogg_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".ogg");
        const std::string command =
            "sox '" + mWavPath.string() + "' -C 3 '" + ogg.string() + "' 2>/dev/null";
        // A non-zero status covers both a missing sox and one built without Vorbis support;
        // neither says anything about the decoder, so the test is skipped and not failed.
        if (std::system(command.c_str()) != 0) {
            GTEST_SKIP() << "sox cannot write Ogg Vorbis here";
        }
        mOgg = ReadAll(ogg);
        std::filesystem::remove(ogg);
    }

    std::filesystem::path mWavPath;
    std::vector<uint8_t> mOgg;
};

// Vorbis is lossy, so sample values are not compared; rate, channels and sample count must still
// match exactly.
TEST_F(OggToWavTest, DecodesToTheSameSoundAsTheOriginalWave) {
    const engine::AudioClip original = engine::AudioClip::ParseWav(ReadAll(mWavPath));
    const auto wav = engine::OggToWav::Convert(mOgg, 64u << 20);
    ASSERT_TRUE(wav.has_value());
    std::string error;
    const engine::AudioClip decoded = engine::AudioClip::ParseWav(*wav, &error);
    ASSERT_FALSE(decoded.Empty()) << error;
    EXPECT_EQ(decoded.mSampleRate, original.mSampleRate);
    EXPECT_EQ(decoded.mChannels, original.mChannels);
    EXPECT_EQ(decoded.mSamples.size(), original.mSamples.size());
}

TEST_F(OggToWavTest, RefusesWhatWouldPassTheLimit) {
    const auto wav = engine::OggToWav::Convert(mOgg, 64u << 20);
    ASSERT_TRUE(wav.has_value());
    // The limit is inclusive and counts bytes of the finished WAV: its exact size passes and one
    // byte less is refused. Ten bytes could not even hold the WAV header.
    EXPECT_TRUE(engine::OggToWav::Convert(mOgg, wav->size()).has_value());
    EXPECT_FALSE(engine::OggToWav::Convert(mOgg, wav->size() - 1).has_value());
    EXPECT_FALSE(engine::OggToWav::Convert(mOgg, 10).has_value());
}

TEST_F(OggToWavTest, BrokenStreamsGiveNothing) {
    // From nothing at all, through a bare signature and a stream cut to its first eighth, to bytes
    // with no signature. The cut one begins correctly, so checking the start alone would not
    // refuse it.
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        {'O', 'g', 'g', 'S'},
        std::vector<uint8_t>(mOgg.begin(),
                             mOgg.begin() + static_cast<std::ptrdiff_t>(mOgg.size() / 8)),
        std::vector<uint8_t>(4096, 0xA5),
    };
    for (const auto& bytes : broken) {
        EXPECT_FALSE(engine::OggToWav::Convert(bytes, 64u << 20).has_value())
            << bytes.size() << " bytes";
    }
}

}  // namespace
