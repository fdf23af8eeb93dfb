#include "engine/UpcomingModels.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>

#include <string>
#include <vector>

#include "AssetBytes.h"
#include "EngineFixture.h"
#include "engine/Resources.h"

namespace {

class UpcomingModelsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // One folder a test: CTest runs them side by side.
        mFolder = ::testing::TempDir() + "/gorvane_upcoming_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        mEngine->GetFiles().CreateFolders(mFolder + "/Voxels");
        mEngine->GetResources().SetSearchFolders({mFolder});
        for (const char* name : {"a", "b", "c"}) {
            test_bytes::WriteFile(mFolder + "/Voxels/" + name + ".vox", test_bytes::SmallVox());
        }
    }

    engine::UpcomingModels& Upcoming() { return mEngine->GetUpcomingModels(); }
    std::shared_ptr<const engine::VoxModel> Model(const std::string& path) {
        return mEngine->GetResources().LoadModel(path);
    }

    std::string mFolder;
};

TEST_F(UpcomingModelsTest, LoadsAFewAtATimeTheModelsTheScenesWillUse) {
    Upcoming().Expect({"Voxels/a", "Voxels/missing", "Voxels/b", "Voxels/c"});
    Upcoming().LoadSome(2);
    // A missing file is left out, not loaded as an empty model for the scene to find later.
    ASSERT_EQ(Upcoming().GetLoaded().size(), 2u);
    EXPECT_TRUE(Upcoming().HasPending());
    Upcoming().LoadSome(2);
    ASSERT_EQ(Upcoming().GetLoaded().size(), 3u);
    EXPECT_FALSE(Upcoming().HasPending());
    // The very models a scene loads by the same paths: the renderer's meshes fit them.
    EXPECT_EQ(Upcoming().GetLoaded()[0], Model("Voxels/a"));
    EXPECT_EQ(Upcoming().GetLoaded()[1], Model("Voxels/b"));
    EXPECT_EQ(Upcoming().GetLoaded()[2], Model("Voxels/c"));
    EXPECT_TRUE(Model("Voxels/missing")->Empty());
}

TEST_F(UpcomingModelsTest, NamingTheSameAgainKeepsWhatIsLoadedAndOthersReplaceIt) {
    Upcoming().Expect({"Voxels/a", "Voxels/b"});
    Upcoming().LoadSome(1);
    Upcoming().Expect({"Voxels/a", "Voxels/b"});
    EXPECT_EQ(Upcoming().GetLoaded().size(), 1u);
    Upcoming().Expect({"Voxels/c"});
    EXPECT_TRUE(Upcoming().GetLoaded().empty());
    Upcoming().LoadSome(5);
    ASSERT_EQ(Upcoming().GetLoaded().size(), 1u);
    EXPECT_EQ(Upcoming().GetLoaded()[0], Model("Voxels/c"));
}

// A dungeon's interface finds its pictures already read: they were read
// after the models, a few a frame, and a missing one was passed over.
TEST_F(UpcomingModelsTest, NamedPicturesAreReadAfterTheModelsWithinTheSameCount) {
    mEngine->GetFiles().CreateFolders(mFolder + "/Sprites");
    const std::vector<uint8_t> pixels(2 * 3 * 4, 200);
    for (const char* name : {"p", "q"}) {
        stbi_write_png((mFolder + "/Sprites/" + name + ".png").c_str(), 2, 3, 4, pixels.data(), 8);
    }
    Upcoming().ExpectSprites({"Sprites/p", "Sprites/missing", "Sprites/q"});
    Upcoming().Expect({"Voxels/a"});
    Upcoming().LoadSome(2);
    EXPECT_EQ(Upcoming().GetLoaded().size(), 1u);
    EXPECT_TRUE(Upcoming().HasPending());
    Upcoming().LoadSome(2);
    EXPECT_FALSE(Upcoming().HasPending());
    // Read ahead: the scene's load no longer needs the files.
    std::filesystem::remove_all(mFolder + "/Sprites");
    for (const char* path : {"Sprites/p", "Sprites/q"}) {
        const auto sprite = mEngine->GetResources().LoadSprite(path);
        EXPECT_EQ(sprite->mWidth, 2) << path;
        EXPECT_EQ(sprite->mHeight, 3) << path;
    }
}

TEST_F(UpcomingModelsTest, ABackendThatDrawsNothingLoadsNothingAndASceneLoadForgetsThem) {
    Upcoming().Expect({"Voxels/a", "Voxels/b"});
    Upcoming().ExpectSprites({"Sprites/p"});
    Frames(3);
    EXPECT_TRUE(Upcoming().GetLoaded().empty());
    EXPECT_TRUE(Upcoming().HasPending());
    mEngine->GetScenes().LoadScene("Test");
    Frames(1);
    EXPECT_FALSE(Upcoming().HasPending());
}

}  // namespace
