#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/autoplay/AutoplayConfig.h"
#include "app/autoplay/AutoplayStats.h"
#include "app/autoplay/FrameTimer.h"
#include "app/autoplay/HeroViewMeter.h"
#include "app/autoplay/MazePilot.h"
#include "app/autoplay/TouchScript.h"
#include "app/autoplay/TownPilot.h"
#include "app/autoplay/UiProbe.h"
#include "app/autoplay/Watchdog.h"

namespace engine {
class Engine;
}

namespace autoplay {

// The player the game is tested with: after every frame it looks at the
// scene, hands the decision to the pilot of that scene, and delivers the
// resulting touches through the engine. Stops after the dives or minutes
// asked for and writes what happened as JSON. A watchdog notices when
// nothing changes any more, notes what was on screen and gets the game
// moving again as a player would, or ends the run.
class AutoplayBot {
public:
    AutoplayBot(engine::Engine& engine, AutoplayConfig config);

    // Takes over the engine's after-frame call (the one set before still runs first).
    void Attach();
    bool IsFinished() const { return mFinishedFlg; }
    // Ends the run for `reason`: fills the totals, writes the report, asks the engine to quit.
    void Finish(const std::string& reason);
    const AutoplayStats& GetStats() const { return mStats; }

private:
    // Dives after which every pool and cache has had its first fill.
    static constexpr int WARM_DIVES = 5;
    // Game seconds of an unchanged screen that make a stall.
    static constexpr double STILL_SECONDS = 180.0;
    // Game seconds in the town without a dive that make a stall.
    static constexpr double TOWN_SECONDS = 900.0;
    // Game seconds a scene is shown before the run may end in it.
    static constexpr double SETTLE_SECONDS = 1.0;
    // The screen is looked at every so many frames.
    static constexpr int LOOK_FRAMES = 30;
    // Stalls without any progress between them before the run is ended.
    static constexpr int STALLS_BEFORE_END = 2;

    void OnFrame();
    void Watch(const std::string& scene, double now);
    void RecordStall(const char* cause, double now);
    void EndDive();
    void ActInScene(const std::string& scene);
    bool AreDivesDone() const;
    bool IsGoalReached() const;
    void FillTotals();

    engine::Engine& mEngine;
    AutoplayConfig mConfig;
    AutoplayStats mStats;
    UiProbe mProbe;
    TouchScript mTouch;
    MazePilot mMaze;
    TownPilot mTown;
    FrameTimer mTimer;
    HeroViewMeter mHeroView;
    std::function<void()> mPreviousAfterFrame;
    Watchdog mWatchdog{STILL_SECONDS};
    std::chrono::steady_clock::time_point mStartTime;
    std::chrono::steady_clock::time_point mDiveWallStart;
    double mDiveGameStart = 0.0;
    double mTownSince = 0.0;
    int mStallsSinceProgress = 0;
    int mProgressMark = -1;
    std::string mSceneName;
    std::string mShownScene;  // the active scene, and since when (game seconds)
    double mShownSince = 0.0;
    const void* mSceneManager = nullptr;
    int mDivesEnded = 0;
    bool mDiveOpenFlg = false;
    bool mFinishedFlg = false;
};

}  // namespace autoplay
