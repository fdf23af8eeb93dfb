/*
 * Checks where the mark for Mesa's shader cache is kept and when it still counts. The folder cases
 * need no files: they pass environment values in and compare the path. The mark tests write a mark
 * for a shader key and a stand-alone driver file in a temporary folder, then change one thing at a
 * time and ask whether the key still matches.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdl/ShaderCacheMark.h"

using engine::ShaderCacheMark;

namespace {

struct FolderCase {
    const char* mName;
    ShaderCacheMark::Environment mEnvironment;
    const char* mFolder;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.mName;
}

class ShaderCacheFolderTest : public ::testing::TestWithParam<FolderCase> {};

// As Mesa picks it: a mark anywhere else would outlive a wiped cache.
TEST_P(ShaderCacheFolderTest, IsWhereMesaKeepsItsCache) {
    EXPECT_EQ(ShaderCacheMark::CacheFolder(GetParam().mEnvironment), GetParam().mFolder);
}

// The rows fix the order: the first value wins over the second, then the third, then the home
// folder. Only home gets `.cache` put in between, and a relative third value is passed over for
// home.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShaderCacheFolderTest,
    ::testing::Values(
        FolderCase{
            "Home", {nullptr, nullptr, nullptr, "/home/p"}, "/home/p/.cache/mesa_shader_cache"},
        FolderCase{"XdgCache", {nullptr, nullptr, "/x", "/home/p"}, "/x/mesa_shader_cache"},
        FolderCase{"RelativeXdgCacheIgnored",
                   {nullptr, nullptr, "x", "/home/p"},
                   "/home/p/.cache/mesa_shader_cache"},
        FolderCase{"ShaderCacheDir", {"/s", "/g", "/x", "/home/p"}, "/s/mesa_shader_cache"},
        FolderCase{"OlderName", {nullptr, "/g", "/x", "/home/p"}, "/g/mesa_shader_cache"},
        FolderCase{
            "EmptyIsUnset", {"", nullptr, nullptr, "/home/p"}, "/home/p/.cache/mesa_shader_cache"},
        FolderCase{"NoTelling", {nullptr, nullptr, nullptr, nullptr}, ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.mName; });

class ShaderCacheMarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        mFolder = std::filesystem::path(::testing::TempDir()) /
                  ("gorvane_mark_" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        mDriver = (mFolder / "driver_dri.so").string();
        Replace(mDriver);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    // A new file under the old name, as an upgrade leaves it.
    static void Replace(const std::string& path) {
        // Removed first, because opening the old file for writing would only empty it and keep the
        // same file.
        std::filesystem::remove(path);
        std::ofstream(path) << "new build";
    }

    std::filesystem::path mFolder;
    std::string mDriver;
};

TEST_F(ShaderCacheMarkTest, MatchesOnlyTheShadersAndDriverItWasWrittenFor) {
    const ShaderCacheMark mark(mFolder.string());
    EXPECT_FALSE(mark.Matches("5eed"));
    ASSERT_TRUE(mark.Write("5eed", mDriver));
    EXPECT_TRUE(mark.Matches("5eed"));
    EXPECT_FALSE(mark.Matches("0ther"));
    EXPECT_FALSE(mark.Matches(""));
    // The driver has the same path and the same bytes as before, so the mark has to notice the new
    // file by something other than its name or content.
    Replace(mDriver);
    EXPECT_FALSE(mark.Matches("5eed"));
}

TEST_F(ShaderCacheMarkTest, AWipedCacheOrAMissingDriverLeavesNoMark) {
    const ShaderCacheMark mark(mFolder.string());
    ASSERT_TRUE(mark.Write("5eed", mDriver));
    std::filesystem::remove(mark.GetPath());
    EXPECT_FALSE(mark.Matches("5eed"));
    // A driver that is not there makes Write fail, and the failed call must not leave a mark that
    // matches.
    EXPECT_FALSE(mark.Write("5eed", (mFolder / "no_such_dri.so").string()));
    EXPECT_FALSE(mark.Matches("5eed"));
    EXPECT_FALSE(ShaderCacheMark("").Write("5eed", mDriver));
}

TEST_F(ShaderCacheMarkTest, AnUnreadableMarkDoesNotMatch) {
    const ShaderCacheMark mark(mFolder.string());
    // The key asked for is the file's whole text, so a plain comparison of the content would
    // wrongly match.
    std::ofstream(mark.GetPath()) << "half a line";
    EXPECT_FALSE(mark.Matches("half a line"));
}

}  // namespace
