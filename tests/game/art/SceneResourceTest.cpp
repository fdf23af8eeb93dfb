#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "TestPaths.h"
#include "game/GameScenes.h"
#include "game/ids/BuildingId.h"

// Every scene, started and run for a while, finds every model, picture and
// sound it asks for: the resource layer logs each one it cannot give.
namespace {

class SceneResourceTest : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneResourceTest, AsksOnlyForResourcesThatExist) {
    GameScenes::RegisterAll(mEngine->GetScenes());
    ASSERT_TRUE(mEngine->StartScene(GetParam()));
    Frames(180);
    for (const std::string& line : mPlatform->GetHeadlessDevice().GetLog()) {
        EXPECT_NE(line.rfind("resource ", 0), 0u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneResourceTest,
                         ::testing::Values("PreTitleScene", "TitleScene", "FieldScene",
                                           "CastleScene", "BlacksmithScene", "MazeScene",
                                           "TestScene", "DataLoadErrorScene"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ResourcePaths, EveryBuildingOfTheField) {
    for (int id = 0; id < static_cast<int>(BuildingId::ID::NUM); ++id) {
        const std::string name = BuildingId::GetBuildingFileName(static_cast<BuildingId::ID>(id));
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(std::filesystem::exists(TestAssetDir() + "/Voxels/Buildings/" + name + ".vox"))
            << name;
    }
}

}  // namespace
