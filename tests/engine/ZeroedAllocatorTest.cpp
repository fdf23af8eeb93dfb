/*
 * Checks that a byte vector using ZeroedAllocator reads as zero wherever it grew without a given
 * value, while values passed in explicitly are still stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/ZeroedAllocator.h"

using Bytes = std::vector<uint8_t, engine::ZeroedAllocator<uint8_t>>;

namespace {

// The range is half open: to itself is not checked.
bool AllEqual(const Bytes& bytes, size_t from, size_t to, uint8_t value) {
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(to),
                       [value](uint8_t b) { return b == value; });
}

// Growing leaves the new bytes zero without writing them, and keeps the old
// ones: the sprite pages rely on both.
TEST(ZeroedAllocatorTest, GrowingGivesZeroesAndKeepsWhatWasWritten) {
    Bytes bytes;
    bytes.resize(4096);
    EXPECT_TRUE(AllEqual(bytes, 0, bytes.size(), 0));
    std::fill(bytes.begin(), bytes.end(), 0xAB);
    // Grows from 4096 bytes to 8 MiB, so the 0xAB bytes must survive and zeroes must start exactly
    // at 4096.
    bytes.resize(size_t{8} << 20);
    EXPECT_TRUE(AllEqual(bytes, 0, 4096, 0xAB));
    EXPECT_TRUE(AllEqual(bytes, 4096, bytes.size(), 0));
}

TEST(ZeroedAllocatorTest, GivenValuesAreStillWritten) {
    // Zeroing must apply only to elements made without a value, not to these sevens.
    Bytes bytes(1000, 7);
    EXPECT_TRUE(AllEqual(bytes, 0, bytes.size(), 7));
    bytes.assign(3000, 9);
    EXPECT_TRUE(AllEqual(bytes, 0, bytes.size(), 9));
    bytes.push_back(5);
    EXPECT_EQ(bytes.back(), 5);
}

}  // namespace
