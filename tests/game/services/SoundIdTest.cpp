/*
 * Checks the table from sound ids to resource paths: each id has its own path, other values have
 * none, and each path leads to a wave file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "TestPaths.h"
#include "game/ids/SoundId.h"

namespace {

using ID = SoundId::ID;

TEST(SoundIdTest, EverySoundHasItsOwnPathUnderSounds) {
    std::set<std::string> paths;
    for (int32_t n = 1; n < static_cast<int32_t>(ID::NUM); ++n) {
        const std::string path = SoundId::GetResourcePath(static_cast<ID>(n));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(path.rfind("Sounds/", 0), 0u) << n;
        EXPECT_GT(path.size(), std::string("Sounds/").size()) << n;
        paths.insert(path);
    }
    // The set drops duplicates, so two ids sharing a path would make it smaller.
    EXPECT_EQ(paths.size(), 34u);
    EXPECT_EQ(SoundId::GetResourcePath(ID::SE_BUTTON), "Sounds/se_button");
    EXPECT_EQ(SoundId::GetResourcePath(ID::JINGLE_KILL_BOSS), "Sounds/jingle_kill_boss");
}

TEST(SoundIdTest, NoneAndUnknownValuesHaveNoPath) {
    // Takes in both edges of the valid range 1 to 34, and a negative value.
    for (int32_t n : {0, 35, -1, 36, 1000}) {
        EXPECT_EQ(SoundId::GetResourcePath(static_cast<ID>(n)), "") << n;
    }
}

TEST(SoundIdTest, EveryPathNamesAGeneratedWaveFile) {
    const std::string assets = TestAssetDir();
    for (int32_t n = 1; n < static_cast<int32_t>(ID::NUM); ++n) {
        const std::string file =
            assets + "/" + SoundId::GetResourcePath(static_cast<ID>(n)) + ".wav";
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

}  // namespace
