/*
 * Runs a BaseSceneManager through frames of chosen length and checks when its hooks are called.
 * Probe overrides the hooks and writes a word to a log for each call, so the tests read order from
 * the log and amounts from the counters. Key and pause events are pushed to the platform first and
 * reach the manager when the next frame runs.
 */
#include "game/frame/BaseSceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/SceneObject.h"

namespace {

class Probe : public BaseSceneManager {
public:
    std::vector<std::string> mLog;
    int mTicks = 0;
    int mBackActions = 0;

protected:
    void SubStart() override { mLog.push_back("start"); }
    void SubUpdateBySec() override {
        ++mTicks;
        mLog.push_back("tick");
    }
    void SubUpdate(float) override { mLog.push_back("update"); }
    void SubBackKeyAction() override {
        ++mBackActions;
        mLog.push_back("back");
    }
    void SubOnPauseAction() override { mLog.push_back("pause"); }
    void SubOnResumeAction() override { mLog.push_back("resume"); }
};

class BaseSceneManagerTest : public GameFixture {
protected:
    Probe* MakeProbe() { return engine::SceneObject::Create("Manager")->AddComponent<Probe>(); }
};

TEST_F(BaseSceneManagerTest, TickRunsAtStartThenBeforeTheFrameUpdate) {
    Probe* p = MakeProbe();
    Frame(0.5f);
    EXPECT_EQ(p->mLog, (std::vector<std::string>{"start", "tick", "update"}));
    // 0.5 + 0.6 makes 1.1 seconds, enough for another tick. The meter must then stand at 0, not at
    // the 0.1 left over.
    Frame(0.6f);
    EXPECT_EQ(p->mLog.back(), "update");
    EXPECT_EQ(p->mLog[p->mLog.size() - 2], "tick");
    EXPECT_FLOAT_EQ(p->GetTimeMeter(), 0.0f);
}

TEST_F(BaseSceneManagerTest, LongFrameGivesOneTickAndDropsTheRest) {
    Probe* p = MakeProbe();
    Frame(0.0f);
    // Taken after the first frame, because starting gives a tick of its own.
    const int before = p->mTicks;
    Frame(2.5f);
    EXPECT_EQ(p->mTicks, before + 1);
    EXPECT_FLOAT_EQ(p->GetTimeMeter(), 0.0f);
}

TEST_F(BaseSceneManagerTest, HeldBackKeyActsOnceUntilReleased) {
    Probe* p = MakeProbe();
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    Frames(10);
    EXPECT_EQ(p->mBackActions, 1);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, false);
    // This frame lets the manager see the key up, so that the next press counts as a new one.
    Frames(1);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    Frames(1);
    EXPECT_EQ(p->mBackActions, 2);
}

TEST_F(BaseSceneManagerTest, PauseAndResumeReachTheHooks) {
    Probe* p = MakeProbe();
    Frames(1);
    // Both events arrive before the same frame, and the resume must not cancel the pause: both
    // hooks have to run. Their order is not checked.
    mPlatform->PushPause(true);
    mPlatform->PushPause(false);
    Frames(1);
    EXPECT_NE(std::find(p->mLog.begin(), p->mLog.end(), "pause"), p->mLog.end());
    EXPECT_NE(std::find(p->mLog.begin(), p->mLog.end(), "resume"), p->mLog.end());
}

}  // namespace
