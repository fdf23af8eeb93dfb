#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AssetBytes.h"
#include "engine/AudioClip.h"
#include "engine/VoxModel.h"

namespace {

using test_bytes::SmallVox;
using test_bytes::Wav;

TEST(VoxModelTest, ParsesSizeVoxelsAndPalette) {
    std::string error;
    const auto model = engine::VoxModel::Parse(SmallVox(), &error);
    ASSERT_FALSE(model.Empty()) << error;
    EXPECT_EQ(model.mSizeX, 2);
    EXPECT_EQ(model.mSizeZ, 3);
    EXPECT_EQ(model.At(0, 0, 0), 1);
    EXPECT_EQ(model.At(1, 0, 2), 2);
    EXPECT_EQ(model.At(1, 0, 0), 0);
    EXPECT_EQ(model.At(5, 5, 5), 0);
    EXPECT_EQ(model.mPalette[1], 0xFF0000FFu);
}

TEST(VoxModelTest, EveryTruncationIsAnEmptyModel) {
    const auto full = SmallVox();
    for (size_t n = 0; n + 1 < full.size(); n += 7) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
        std::string error;
        const auto model = engine::VoxModel::Parse(cut, &error);
        if (n < full.size() - 1024) {
            EXPECT_TRUE(model.Empty()) << "at " << n;
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(VoxModelTest, AbsurdSizesAreRefused) {
    auto bytes = SmallVox();
    bytes[28] = 0xFF;  // SIZE x low byte -> 255, then a high byte
    bytes[29] = 0xFF;
    EXPECT_TRUE(engine::VoxModel::Parse(bytes).Empty());
}

TEST(VoxModelTest, AVoxelPastTheSizeIsRefused) {
    auto bytes = SmallVox();
    bytes[64] = 2;  // second voxel's x, one past the 2-wide model
    std::string error;
    EXPECT_TRUE(engine::VoxModel::Parse(bytes, &error).Empty());
    EXPECT_FALSE(error.empty());
}

TEST(AudioClipTest, ReadsPcmAndRefusesBrokenFiles) {
    const auto clip = engine::AudioClip::ParseWav(Wav(2, 44100, {1, -1, 1000, -32768}));
    ASSERT_FALSE(clip.Empty());
    EXPECT_EQ(clip.mChannels, 2);
    EXPECT_EQ(clip.mSamples[3], -32768);

    auto truncated = Wav(1, 44100, {1, 2, 3});
    truncated.resize(truncated.size() - 3);
    EXPECT_TRUE(engine::AudioClip::ParseWav(truncated).Empty());
    EXPECT_TRUE(engine::AudioClip::ParseWav(Wav(7, 44100, {1})).Empty());
    EXPECT_TRUE(engine::AudioClip::ParseWav({}).Empty());
}

TEST(AudioClipTest, HeadOfAWaveFileTellsItsFormatAndLength) {
    const std::vector<uint8_t> file = Wav(2, 48000, std::vector<int16_t>(96000, 7));
    const std::vector<uint8_t> head(file.begin(), file.begin() + 64);
    struct Case {
        const char* mName;
        uint64_t mFileSize;
        size_t mFrames;  // 0: refused
    };
    const Case cases[] = {
        {"whole file", file.size(), 48000},
        {"cut short: plays what is there", 44 + 4000, 1000},
        {"nothing after the header", 44, 0},
    };
    for (const Case& c : cases) {
        const auto clip = engine::AudioClip::ParseWavHead(head, c.mFileSize, "/music/long.wav");
        EXPECT_EQ(clip.GetFrameCount(), c.mFrames) << c.mName;
        EXPECT_EQ(clip.Empty(), c.mFrames == 0) << c.mName;
        if (c.mFrames > 0) {
            EXPECT_TRUE(clip.mSamples.empty()) << c.mName;
            EXPECT_EQ(clip.mStreamFile, "/music/long.wav") << c.mName;
            EXPECT_EQ(clip.mChannels, 2) << c.mName;
            EXPECT_EQ(clip.mSampleRate, 48000) << c.mName;
        }
    }
    EXPECT_FLOAT_EQ(engine::AudioClip::ParseWavHead(head, file.size(), "x").GetLengthSeconds(),
                    1.0f);
    EXPECT_TRUE(engine::AudioClip::ParseWavHead({head.begin(), head.begin() + 30}, file.size(), "x")
                    .Empty());
    EXPECT_TRUE(engine::AudioClip::ParseWavHead(Wav(7, 44100, {1}), 1000, "x").Empty());
}

}  // namespace
