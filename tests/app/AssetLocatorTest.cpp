/*
 * Checks how asset folders are chosen, against real directories in a temporary tree. The fixture
 * rebuilds that tree for each of its tests; the folders called "missing" and "also-missing" are
 * never created, so they stand for paths that do not exist. The last two tests need no tree and
 * look at where the candidate folders come from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AssetLocator.h"

namespace {

namespace fs = std::filesystem;

// A scratch tree of folders: "full" ones hold the generated assets, "partial" only models.
class AssetLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the root after the running test keeps tests of this fixture apart; clearing it
        // first removes leftovers of a run that ended before TearDown.
        mRoot = fs::path(::testing::TempDir()) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(mRoot);
        for (const char* name : {"player", "installed", "build"}) {
            for (const char* sub : {"Voxels", "Sprites", "Sounds"}) {
                fs::create_directories(mRoot / name / sub);
            }
        }
        fs::create_directories(mRoot / "partial" / "Voxels");
    }
    void TearDown() override { fs::remove_all(mRoot); }

    std::string Folder(const std::string& name) const { return (mRoot / name).string(); }

    fs::path mRoot;
};

// "partial" is kept although incomplete, "missing" is passed over, and "build" is left out because
// "installed" already holds everything.
TEST_F(AssetLocatorTest, PlayerFoldersComeFirstThenTheFirstGeneratedFolderThatHoldsTheAssets) {
    std::string error;
    const auto folders = AssetLocator::Locate(
        {Folder("partial")}, {Folder("missing"), Folder("installed"), Folder("build")}, error);
    ASSERT_TRUE(folders.has_value()) << error;
    EXPECT_EQ(*folders, (std::vector<std::string>{Folder("partial"), Folder("installed")}));
}

TEST_F(AssetLocatorTest, AFullPlayerFolderIsEnoughWithoutGeneratedAssets) {
    std::string error;
    const auto folders = AssetLocator::Locate({Folder("player")}, {Folder("missing")}, error);
    ASSERT_TRUE(folders.has_value()) << error;
    EXPECT_EQ(*folders, std::vector<std::string>{Folder("player")});
}

TEST_F(AssetLocatorTest, NoFolderHoldingTheAssetsNamesEveryFolderTried) {
    std::string error;
    const auto folders = AssetLocator::Locate({Folder("partial")},
                                              {Folder("missing"), Folder("also-missing")}, error);
    EXPECT_FALSE(folders.has_value());
    // The full path is searched for, so the entry for "also-missing" cannot satisfy the check for
    // "missing": the separator before the name differs.
    for (const char* name : {"partial", "missing", "also-missing"}) {
        EXPECT_NE(error.find(Folder(name)), std::string::npos) << name << " not in:\n" << error;
    }
    EXPECT_NE(error.find("--assets"), std::string::npos);
}

TEST_F(AssetLocatorTest, AFolderHoldsTheAssetsOnlyWithModelsPicturesAndSounds) {
    EXPECT_TRUE(AssetLocator::HoldsAssets(Folder("build")));
    EXPECT_FALSE(AssetLocator::HoldsAssets(Folder("partial")));
    EXPECT_FALSE(AssetLocator::HoldsAssets(Folder("missing")));
}

TEST(AssetLocatorFolders, TheInstalledFolderBesideTheProgramComesBeforeTheBuildFolder) {
    const auto folders = AssetLocator::GeneratedFolders("/opt/game/bin");
    // Asserted rather than expected, since indexing an empty vector would be undefined.
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], "/opt/game/share/gorvane");
}

// The name passed in matches no program, so the folder has to be found without it. The check
// relies on the test executable being called test_app.
TEST(AssetLocatorFolders, TheRunningProgramIsFoundWhateverItWasStartedAs) {
    const std::string folder = AssetLocator::ProgramFolder("no-such-name");
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "test_app"));
}

}  // namespace
