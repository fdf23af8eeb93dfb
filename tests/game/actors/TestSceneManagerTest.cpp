/*
 * Runs the monster viewer scene at a fixed step and checks that it walks through the monster
 * kinds, two figures each, and halts on the last. SetUp registers the scenes, loads the viewer's
 * and runs a frame before it looks up the root object and its component. The test then alternates
 * frames with reads of the viewer and of the Monster it displays.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"
#include "game/GameScenes.h"
#include "game/actors/Monster.h"
#include "game/actors/TestSceneManager.h"
#include "game/save/Global.h"

namespace {

class TestSceneManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Global is a singleton, so it is dropped both here and in TearDown to keep its state from
        // leaking between tests.
        Global::DestroyInstance();
        mPlatform->SetFrameStep(0.05f);
        GameScenes::RegisterAll(mEngine->GetScenes());
        mEngine->GetScenes().LoadScene(TestSceneManager::SCENE_NAME);
        Frames(1);
        engine::SceneObject* root = mEngine->GetWorld().FindRoot("TestSceneManager");
        ASSERT_NE(root, nullptr);
        mViewer = root->GetComponent<TestSceneManager>();
        ASSERT_NE(mViewer, nullptr);
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }

    TestSceneManager* mViewer = nullptr;
};

}  // namespace

TEST_F(TestSceneManagerTest, ShowsBothFiguresOfEveryMonsterKindInTurnThenStops) {
    const Monster* monster = mViewer->MONSTER;
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(mViewer->GetMonsterId(), MonsterId::ID::ZERO);
    // Every 0.1 s one switch: to figure 2, or on to the next kind at figure 1.
    Frames(2);
    EXPECT_EQ(mViewer->GetMonsterId(), static_cast<MonsterId::ID>(1));
    EXPECT_EQ(monster->GetPicNo(), 1);
    EXPECT_EQ(monster->GetData().mParam->mMonsterId, static_cast<MonsterId::ID>(1));
    Frames(2);
    EXPECT_EQ(mViewer->GetMonsterId(), static_cast<MonsterId::ID>(1));
    EXPECT_EQ(monster->GetPicNo(), 2);
    Frames(2);
    EXPECT_EQ(mViewer->GetMonsterId(), static_cast<MonsterId::ID>(2));

    // 800 frames of 0.05 s are 40 s, or 400 switches: enough for 200 kinds at two figures each, so
    // the run goes on past the last kind.
    Frames(2 * 2 * 200);
    const MonsterId::ID last = static_cast<MonsterId::ID>(static_cast<int>(MonsterId::ID::NUM) - 1);
    EXPECT_EQ(mViewer->GetMonsterId(), last);
    EXPECT_EQ(monster->GetData().mParam->mMonsterId, last);
    EXPECT_EQ(monster->GetPicNo(), 2);
    EXPECT_LE(mViewer->GetMonsterCheckCount(), 0.0f);
    EXPECT_EQ(monster->GetData().mLevel, 1);
    EXPECT_FALSE(monster->IsBoss());
}
