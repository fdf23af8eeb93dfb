/*
 * Starts each registered scene in turn within one engine, lets it run, then checks its captured
 * picture and the OpenGL error state. The scenes share that engine, so each one also starts from
 * whatever the one before it left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "TestPaths.h"
#include "engine/gl/GlRenderer.h"
#include "game/GameScenes.h"
#include "game/frame/SceneNames.h"

namespace {

// Every scene the game registers starts, runs and draws something.
class SceneSmokeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        mEngine->GetResources().SetSearchFolders({TestAssetDir()});
        GameScenes::RegisterAll(mEngine->GetScenes());
    }
};

TEST_F(SceneSmokeTest, EveryRegisteredSceneDrawsAFrame) {
    const std::vector<std::string> names = mEngine->GetScenes().GetNames();
    // The loop below would pass on an empty registry, so the scenes that must exist are named
    // here.
    for (const char* scene :
         {SceneNames::PRE_TITLE, SceneNames::TITLE, SceneNames::FIELD, SceneNames::CASTLE,
          SceneNames::BLACKSMITH, SceneNames::MAZE, SceneNames::DATA_LOAD_ERROR}) {
        EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end())
            << scene << " is not registered";
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mEngine->StartScene(name));
        // Thirty steps of 1/60 second give the scene half a second of game time before the
        // capture.
        Frames(30);
        const Picture picture = Capture("scene_" + name);
        ASSERT_FALSE(picture.mRgba.empty());
        EXPECT_GT(picture.CountDistinctColours(), 1u);
        EXPECT_EQ(mPlatform->GetRenderer().TakeError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
