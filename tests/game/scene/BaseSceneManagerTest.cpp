/*
 * Drives BaseSceneManager frame by frame through Probe, a subclass whose hooks append a word to
 * mLog, so both the order and the number of calls can be checked. The tests choose frame lengths
 * to set off the one-second tick, and push key and pause events through the platform. The rest
 * look at what the base class does with the system record by itself: applying volumes at the
 * start, counting play time and saving on a pause.
 */
#include "game/scene/BaseSceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/SceneObject.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"

namespace {

class Probe : public BaseSceneManager {
public:
    std::vector<std::string> mLog;
    int mTicks = 0;
    // Counted beside the log, so the key tests can compare a plain number.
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
    // The first tick belongs to the start of the scene: half a second has passed, yet it is there.
    EXPECT_EQ(p->mLog, (std::vector<std::string>{"start", "tick", "update"}));
    // 0.5 + 0.6 = 1.1 seconds, enough for the next tick. The spare 0.1 is not carried over, so the
    // meter reads 0.
    Frame(0.6f);
    EXPECT_EQ(p->mLog.back(), "update");
    EXPECT_EQ(p->mLog[p->mLog.size() - 2], "tick");
    EXPECT_FLOAT_EQ(p->GetTimeMeter(), 0.0f);
}

TEST_F(BaseSceneManagerTest, LongFrameGivesOneTickAndDropsTheRest) {
    Probe* p = MakeProbe();
    Frame(0.0f);
    // Taken after the first frame, which leaves the tick at the start out of the count.
    const int before = p->mTicks;
    Frame(2.5f);
    // 2.5 seconds give one tick, not two, and the remaining 1.5 are dropped.
    EXPECT_EQ(p->mTicks, before + 1);
    EXPECT_FLOAT_EQ(p->GetTimeMeter(), 0.0f);
}

TEST_F(BaseSceneManagerTest, HeldBackKeyActsOnceUntilReleased) {
    Probe* p = MakeProbe();
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    // Ten frames with the key down must act once, not ten times.
    Frames(10);
    EXPECT_EQ(p->mBackActions, 1);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, false);
    // Lets a frame pass with the key up, so the next press is a new one.
    Frames(1);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    Frames(1);
    EXPECT_EQ(p->mBackActions, 2);
}

TEST_F(BaseSceneManagerTest, BackKeyTappedWithinOneFrameActsOnce) {
    Probe* p = MakeProbe();
    Frames(1);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    // Released before any frame runs, so checking only whether the key is down during the frame
    // would miss the tap.
    mPlatform->PushKey(engine::KeyCode::ESCAPE, false);
    // The extra frames show that the tap is not acted on again later.
    Frames(3);
    EXPECT_EQ(p->mBackActions, 1);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, false);
    Frames(1);
    EXPECT_EQ(p->mBackActions, 2);
}

TEST_F(BaseSceneManagerTest, PauseAndResumeReachTheHooks) {
    Probe* p = MakeProbe();
    Frames(1);
    mPlatform->PushPause(true);
    mPlatform->PushPause(false);
    Frames(1);
    // Both events arrive before the same frame. The checks ask only that each hook ran, not in
    // which order.
    EXPECT_NE(std::find(p->mLog.begin(), p->mLog.end(), "pause"), p->mLog.end());
    EXPECT_NE(std::find(p->mLog.begin(), p->mLog.end(), "resume"), p->mLog.end());
}

TEST_F(BaseSceneManagerTest, SceneStartAppliesTheStoredVolumeSteps) {
    // Set before the scene exists, because the start is what passes the steps on: step 4 becomes
    // 0.4 and step 0 silence.
    Global::Instance().GetSystemSD().mSeVolume = 4;
    Global::Instance().GetSystemSD().mBgmVolume = 0;
    MakeProbe();
    Frames(1);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetBgmVolume(), 0.0f);
}

TEST_F(BaseSceneManagerTest, PlayTimeCountsSecondsAndStopsAtItsCap) {
    MakeProbe();
    Frame(0.0f);
    // Read after the first frame, so only the two full seconds below are measured.
    const int start = Global::Instance().GetSystemSD().mPlayTime;
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayTime, start + 2);
    Global::Instance().GetSystemSD().mPlayTime = BaseSceneManager::MAX_PLAY_TIME;
    Frame(1.0f);
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayTime, BaseSceneManager::MAX_PLAY_TIME);
}

TEST_F(BaseSceneManagerTest, PauseWritesTheSettingsFile) {
    MakeProbe();
    Frames(1);
    Global::Instance().GetSystemSD().mPlayTime = 4321;
    mPlatform->PushPause(true);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(mDataDir / "gnssd.bytes"));
    // Forces the next Instance() to read the file, so 4321 cannot simply come from memory.
    Global::DestroyInstance();
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayTime, 4321);
}

}  // namespace
