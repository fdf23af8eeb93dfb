#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/gl/GlRenderer.h"
#include "game/GameScenes.h"

namespace {

// Every scene the game registers starts, runs and draws something.
class SceneSmokeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        mEngine->GetResources().SetSearchFolders({Folder("GORVANE_ASSETS", GORVANE_ASSET_DIR)});
        GameScenes::RegisterAll(mEngine->GetScenes());
    }
};

TEST_F(SceneSmokeTest, EveryRegisteredSceneDrawsAFrame) {
    const std::vector<std::string> names = mEngine->GetScenes().GetNames();
    if (names.empty()) {
        GTEST_SKIP() << "the game registers no scenes yet";
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mEngine->StartScene(name));
        Frames(30);
        const Picture picture = Capture("scene_" + name);
        ASSERT_FALSE(picture.mRgba.empty());
        EXPECT_GT(picture.CountDistinctColours(), 1u);
        EXPECT_EQ(mPlatform->GetRenderer().TakeError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
