/*
 * Runs frames of a bare scene manager against the real save record, to check that play time counts
 * in memory, stops at its cap and reaches the disk on a pause.
 */
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/SceneObject.h"
#include "game/scene/BaseSceneManager.h"

namespace {

class AnyScene : public BaseSceneManager {};

class SceneFrameSaveTest : public SaveFixture {
protected:
    void StartScene() { engine::SceneObject::Create("Manager")->AddComponent<AnyScene>(); }
};

TEST_F(SceneFrameSaveTest, PlayTimeCountsAndAPauseSavesTheSettings) {
    Global::Instance().GetSystemSD().mPlayTime = 10;
    StartScene();
    Frame(0.0f);
    Frame(1.0f);
    Frame(2.5f);
    // The frames of 1 and 2.5 seconds add one each, so 10 becomes 12: a long frame counts once.
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayTime, 12);
    // Counting alone writes nothing; the file comes with the pause below.
    EXPECT_FALSE(FileExists(Global::SYSTEM_SAVE_PATH));

    mPlatform->PushPause(true);
    Frame(0.0f);
    EXPECT_EQ(Restart().GetSystemSD().mPlayTime, 12);
}

TEST_F(SceneFrameSaveTest, PlayTimeStopsAtItsCap) {
    Global::Instance().GetSystemSD().mPlayTime = BaseSceneManager::MAX_PLAY_TIME - 1;
    StartScene();
    // Three frames for one missing second, so the count would pass the cap if nothing held it.
    for (int i = 0; i < 3; ++i) {
        Frame(1.0f);
    }
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayTime, BaseSceneManager::MAX_PLAY_TIME);
    // Far above the cap, where one more second would overflow an int; the result must still be the
    // cap.
    Global::Instance().GetSystemSD().mPlayTime = INT32_MAX;  // from a foreign file
    Frame(1.0f);
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayTime, BaseSceneManager::MAX_PLAY_TIME);
}

}  // namespace
