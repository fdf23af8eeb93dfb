/*
 * Pins the bytes VoxFile::Encode writes and checks that Decode restores them, or refuses them when
 * they are cut short or altered. The tests share the small model from Sample(), whose three voxels
 * put every field at a fixed offset. The layout test and the corruption table both rely on those
 * offsets, so a change to Sample() has to be carried into them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

#include "VoxFile.h"

namespace {

using voxgen::Rgb;
using voxgen::VoxFile;
using voxgen::VoxModel;

// Three different side lengths make swapped axes visible, and (2, 3, 4) is the far corner of the
// box. Red is used twice, so voxels and colours differ in number.
VoxModel Sample() {
    VoxModel m(3, 4, 5);
    m.Set(0, 0, 0, Rgb::Hex(0xFF0000));
    m.Set(2, 3, 4, Rgb::Hex(0x00FF00));
    m.Set(1, 2, 3, Rgb::Hex(0xFF0000));
    return m;
}

// Reads four bytes, lowest first. The last one is made unsigned before the shift, since a byte of
// 0x80 or more would otherwise reach the sign bit of an int.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(VoxFile, LayoutIsVersion150WithSizeVoxelsAndPalette) {
    const std::vector<uint8_t> bytes = VoxFile::Encode(Sample());
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), "VOX ", 4));
    EXPECT_EQ(150u, U32At(bytes, 4));
    EXPECT_EQ(0, std::memcmp(&bytes[8], "MAIN", 4));
    EXPECT_EQ(0u, U32At(bytes, 12));
    EXPECT_EQ(bytes.size() - 20, U32At(bytes, 16));  // children run to the end
    EXPECT_EQ(0, std::memcmp(&bytes[20], "SIZE", 4));
    EXPECT_EQ(3u, U32At(bytes, 32));
    EXPECT_EQ(4u, U32At(bytes, 36));
    EXPECT_EQ(5u, U32At(bytes, 40));
    EXPECT_EQ(0, std::memcmp(&bytes[44], "XYZI", 4));
    EXPECT_EQ(3u, U32At(bytes, 56));
    // The voxel count sits at 56, followed by three voxels of four bytes each, so the palette
    // chunk starts at 72. With its 12-byte header and 1024 bytes of colours the file ends at 1108.
    const size_t rgba = 56 + 4 + 3 * 4;
    EXPECT_EQ(0, std::memcmp(&bytes[rgba], "RGBA", 4));
    EXPECT_EQ(1024u, U32At(bytes, rgba + 4));
    // Palette entry 0 of the chunk is colour index 1: the first colour used.
    EXPECT_EQ(0xFFu, bytes[rgba + 12]);
    EXPECT_EQ(0x00u, bytes[rgba + 13]);
    EXPECT_EQ(bytes.size(), rgba + 12 + 1024);
}

TEST(VoxFile, RoundTripKeepsCellsAndColours) {
    const VoxModel original = Sample();
    const auto decoded = VoxFile::Decode(VoxFile::Encode(original));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(original.SizeX(), decoded->SizeX());
    ASSERT_EQ(original.SizeY(), decoded->SizeY());
    ASSERT_EQ(original.SizeZ(), decoded->SizeZ());
    for (int z = 0; z < 5; ++z) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(original.Filled(x, y, z), decoded->Filled(x, y, z));
                if (original.Filled(x, y, z)) {
                    EXPECT_EQ(original.ColourAt(x, y, z), decoded->ColourAt(x, y, z));
                }
            }
        }
    }
}

TEST(VoxFile, EveryTruncationIsRejectedWithoutCrashing) {
    const std::vector<uint8_t> bytes = VoxFile::Encode(Sample());
    // Covers every length from 0 to one byte short, including cuts that fall exactly between two
    // chunks. Each refusal also has to give a reason.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        std::string why;
        EXPECT_FALSE(VoxFile::Decode(cut, &why).has_value()) << "prefix of " << n << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

struct Corruption {
    const char* mName;
    // Offset into the encoded Sample(): 24 is the length of the SIZE chunk, 32 and 36 are the x
    // and y sizes, 56 is the voxel count and 60 the first voxel.
    size_t mOffset;
    uint32_t mValue;
};

void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.mName << ": " << c.mValue << " at byte " << c.mOffset;
}

class VoxFileCorruption : public ::testing::TestWithParam<Corruption> {};

TEST_P(VoxFileCorruption, IsRejected) {
    std::vector<uint8_t> bytes = VoxFile::Encode(Sample());
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, as in the file: 257 is written as 1, 1, 0, 0. For "voxel_outside" the
        // first byte makes x = 9 in a model only 3 wide.
        bytes[GetParam().mOffset + i] = static_cast<uint8_t>(GetParam().mValue >> (8 * i));
    }
    EXPECT_FALSE(VoxFile::Decode(bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(Fields, VoxFileCorruption,
                         ::testing::Values(Corruption{"magic", 0, 0x21584F56},
                                           Corruption{"main_tag", 8, 0x4E49414E},
                                           Corruption{"size_zero", 32, 0},
                                           Corruption{"size_huge", 36, 257},
                                           Corruption{"count_huge", 56, 0x7FFFFFFF},
                                           Corruption{"voxel_outside", 60, 0x01000009},
                                           Corruption{"chunk_past_end", 24, 0x7FFFFFF0}),
                         [](const auto& info) { return std::string(info.param.mName); });

}  // namespace
