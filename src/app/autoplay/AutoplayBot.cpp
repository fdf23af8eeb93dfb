/*
 * Plays the game from inside the engine's after-frame call. Each frame checks first whether the
 * run is over, then looks for stalls, then moves on any touch under way, and asks the pilot of the
 * active scene for a new step only when no touch is running. The pilots are handed the same mStats
 * that the goal checks read, so the outcome of a step is judged in a later frame. Nothing is
 * driven until Attach has been called, and Finish closes the run a single time.
 */
#include "app/autoplay/AutoplayBot.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "app/autoplay/FindInScene.h"
#include "app/autoplay/ScreenLook.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/maze/MazeSceneManager.h"
#include "game/save/Global.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/CastleSceneManager.h"
#include "game/town/FieldSceneManager.h"
#include "game/town/TitleSceneManager.h"

namespace autoplay {

namespace {

int64_t PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

// Resident memory now, from the kernel's page count (0 where there is none).
int64_t CurrentRssKb() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    // The first field is the total size in pages and is read only to get to the second, the
    // resident pages.
    if (!(statm >> size >> resident)) {
        return 0;
    }
    // Pages to kilobytes: 2560 pages of 4096 bytes give 10240.
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// Level of the weapon or armor at the player's current index. The getters hand back id, level and
// eigenvalue through their arguments, and only the level is kept.
int CarryLevel(bool weapon) {
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    int level = 0;
    int eigenvalue = 0;
    if (weapon) {
        WeaponId::ID id = WeaponId::ID::ZERO;
        psd.GetCarryWeapon(psd.mCurrentWeaponIndex, id, level, eigenvalue);
    } else {
        ArmorId::ID id = ArmorId::ID::ZERO;
        psd.GetCarryArmor(psd.mCurrentArmorIndex, id, level, eigenvalue);
    }
    return level;
}

}  // namespace

// The pilots receive references to mProbe, mTouch and mStats, which the class declares before them
// and so builds first; keep that order. The seed is read from mConfig because the parameter has
// already been moved from. The town pilot gets the seed plus one, so seed 1 gives the pilots 1 and
// 2.
AutoplayBot::AutoplayBot(engine::Engine& engine, AutoplayConfig config)
    : mEngine(engine),
      mConfig(std::move(config)),
      mProbe(engine),
      mMaze(mProbe, mTouch, mStats, mConfig.mSeed),
      mTown(mProbe, mTouch, mStats, mConfig.mSeed + 1U) {
    mStats.mSeed = mConfig.mSeed;
    mMaze.SetFloorsPerDive(mConfig.mFloorsPerDive);
    mStartTime = std::chrono::steady_clock::now();
}

// The handler captures this, so the bot has to outlive the engine's use of mAfterFrame.
void AutoplayBot::Attach() {
    mPreviousAfterFrame = std::move(mEngine.mAfterFrame);
    mEngine.mAfterFrame = [this] {
        // Closes the measurement that Resume opened at the end of the previous call, so the
        // earlier handler's time is left out as well as the bot's. On the first frame nothing is
        // running and Lap counts nothing.
        mTimer.Lap();
        if (mPreviousAfterFrame) {
            mPreviousAfterFrame();
        }
        OnFrame();
        mTimer.Resume();
    };
}

void AutoplayBot::OnFrame() {
    if (mFinishedFlg) {
        return;
    }
    const std::string& scene = mEngine.GetScenes().GetActiveSceneName();
    if (scene != mShownScene) {
        // Stamped before IsGoalReached runs, because the settle time there is measured from this
        // moment.
        mShownScene = scene;
        mShownSince = mEngine.GetTime().mTime;
    }
    if (IsGoalReached()) {
        Finish("goal");
        return;
    }
    const double now = mEngine.GetTime().mTime;
    if (now >= mConfig.SafetySeconds()) {
        Finish("safety limit");
        return;
    }
    if (mConfig.mClock) {
        mConfig.mClock(now);
    }
    Watch(scene, now);
    // Watch can end the run through RecordStall; no touch may follow once the report is written.
    if (mFinishedFlg) {
        return;
    }
    if (scene == MazeSceneManager::SCENE_NAME) {
        if (const auto* maze = FindInScene<MazeSceneManager>(mEngine, MazeSceneManager::SCENE_NAME,
                                                             "MazeSceneManager")) {
            mHeroView.Observe(mEngine, *maze);
        }
    }
    mTouch.Pump(mEngine);
    // One gesture at a time: the pilots decide again only after the current one has played out.
    if (mTouch.IsBusy()) {
        return;
    }
    // The frame just rendered laid the interface out: the probe reads that.
    // An advert over the scene: close it once it lets itself be closed.
    if (const auto close = mProbe.FindTappable("BtnClose", "HouseAdCard")) {
        mTouch.Tap(*close);
        ++mStats.mAdsClosed;
        return;
    }
    ActInScene(scene);
}

// Looks for three kinds of stall: the maze pilot reporting itself lost, a screen that stays the
// same, and too long outside the dungeon. At most one is recorded per call.
void AutoplayBot::Watch(const std::string& scene, double now) {
    // Floors walked and dives ended are progress; a stall after progress starts the count anew.
    const int progress = mStats.mFloors + mDivesEnded;
    // The mark starts at -1, so the first frame always counts as a change and sets the starting
    // value.
    if (progress != mProgressMark) {
        mProgressMark = progress;
        mStallsSinceProgress = 0;
    }
    // Time in the dungeon keeps pushing this forward, so the idle time counts from the last frame
    // spent there.
    if (scene == MazeSceneManager::SCENE_NAME) {
        mTownSince = now;
    }
    if (mMaze.TakeLost()) {
        RecordStall("lost on the floor", now);
        return;
    }
    // The lost check above runs every frame, while the screen is compared only on every 30th.
    if (mEngine.GetTime().mFrameCount % LOOK_FRAMES != 0) {
        return;
    }
    const bool still = mWatchdog.Observe(ScreenLook::Take(mEngine).Key(), now);
    const bool idleTown = now - mTownSince > TOWN_SECONDS;
    if (!still && !idleTown) {
        return;
    }
    // Restarts the idle count, or each later look would record the same stall again. Last in the
    // dungeon at 1000 s, the bot stalls after 1900 s and next after 2800 s.
    mTownSince = now;
    RecordStall(still ? "screen still" : "no dive", now);
}

// Notes what is on screen before any recovery changes it, then picks the recovery by cause and
// scene.
void AutoplayBot::RecordStall(const char* cause, double now) {
    const ScreenLook look = ScreenLook::Take(mEngine);
    StallRecord stall;
    stall.mGameSeconds = now;
    stall.mCause = cause;
    stall.mScene = look.mScene;
    stall.mWindows = look.mWindows;
    stall.mButtons = look.mButtons;
    stall.mFocus = look.mFocus;
    stall.mHero = look.mHero;
    ++mStats.mStalls;
    if (mConfig.mStallShots) {
        // A bare name: the device writes it into the data folder.
        stall.mScreenshot = "stall" + std::to_string(mStats.mStalls) + ".png";
        mEngine.GetDevice().CaptureScreen(stall.mScreenshot);
    }
    // With a limit of 2, the first stall is recovered from and a second one without a floor or
    // dive in between ends the run.
    const bool end = ++mStallsSinceProgress >= STALLS_BEFORE_END;
    if (end) {
        stall.mRecovery = "ended the run";
    } else if (stall.mCause == "lost on the floor") {
        // No Recover call here, unlike the branch below: this cause comes from the maze pilot
        // itself.
        stall.mRecovery = "gave up the dive";
    } else if (look.mScene == MazeSceneManager::SCENE_NAME) {
        stall.mRecovery = "gave up the dive";
        mMaze.Recover();
    } else {
        stall.mRecovery = "went straight to the next dive";
        mTown.Recover();
    }
    mStats.mStallLog.push_back(std::move(stall));
    // Finish writes the report, so the record has to be in the log before this.
    if (end) {
        Finish("stalled");
    }
}

void AutoplayBot::ActInScene(const std::string& scene) {
    if (mDiveOpenFlg && scene != MazeSceneManager::SCENE_NAME) {
        // Left the dive another way (given up, back to the title).
        EndDive();
    }
    // After the last dive the run only waits in the town for its end. In the
    // dungeon the bot still answers: its tap on the end-of-dive window may have
    // missed while the window grew open.
    if (AreDivesDone() && scene != MazeSceneManager::SCENE_NAME) {
        return;
    }
    // Tells whether this scene instance is new to the bot. Comparing the pointer as well as the
    // name notices a scene that was loaded again under the same name. A null manager changes
    // nothing, so the scene still counts as new once its manager turns up. The pointer is only
    // compared, never followed.
    const auto begin = [this, &scene](const void* manager) {
        if (manager == nullptr) {
            return false;
        }
        const bool fresh = manager != mSceneManager || scene != mSceneName;
        mSceneManager = manager;
        mSceneName = scene;
        return fresh;
    };
    if (scene == MazeSceneManager::SCENE_NAME) {
        auto* maze = FindInScene<MazeSceneManager>(mEngine, MazeSceneManager::SCENE_NAME,
                                                   "MazeSceneManager");
        if (begin(maze)) {
            mMaze.BeginDive();
            mTown.OnDiveStarted();
            mDiveOpenFlg = true;
            mDiveGameStart = mEngine.GetTime().mTime;
            mDiveWallStart = std::chrono::steady_clock::now();
        }
        if (maze != nullptr) {
            mMaze.Act(*maze, mEngine.GetTime().mDeltaTime);
            // EndDive clears the flag, so a dive that stays on its end window for many frames is
            // closed once.
            if (mDiveOpenFlg && mMaze.IsDiveOver()) {
                EndDive();
            }
        }
        return;
    }
    if (scene == TitleSceneManager::SCENE_NAME) {
        if (begin(FindInScene<TitleSceneManager>(mEngine, "TitleSceneManager"))) {
            mTown.BeginScene();
        }
        mTown.ActTitle();
    } else if (scene == CastleSceneManager::SCENE_NAME) {
        auto* castle = FindInScene<CastleSceneManager>(mEngine, "CastleSceneManager");
        if (begin(castle)) {
            mTown.BeginScene();
        }
        if (castle != nullptr) {
            mTown.ActCastle(*castle);
        }
    } else if (scene == FieldSceneManager::SCENE_NAME) {
        auto* field = FindInScene<FieldSceneManager>(mEngine, "FieldSceneManager");
        if (begin(field)) {
            mTown.BeginScene();
        }
        if (field != nullptr) {
            mTown.ActField(*field);
        }
    } else if (scene == BlacksmithSceneManager::SCENE_NAME) {
        auto* smith = FindInScene<BlacksmithSceneManager>(mEngine, "BlacksmithSceneManager");
        if (begin(smith)) {
            mTown.BeginScene();
        }
        if (smith != nullptr) {
            mTown.ActBlacksmith(*smith);
        }
    }
}

// Adds the dive's game and wall time to its dungeon's figures. Reached from the dungeon, from the
// first step in another scene, or from Finish, with mDiveOpenFlg keeping each dive to one call.
void AutoplayBot::EndDive() {
    mDiveOpenFlg = false;
    DungeonFigures& figures = mStats.Dungeon(mMaze.GetDiveDungeon());
    figures.mGameSeconds += mEngine.GetTime().mTime - mDiveGameStart;
    figures.mWallSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - mDiveWallStart).count();
    // Sampled once, as the fifth dive ends; a shorter run leaves mRssWarmKb at 0.
    if (++mDivesEnded == WARM_DIVES) {
        mStats.mRssWarmKb = CurrentRssKb();
    }
}

// With mDives at 0 there is no dive limit and this stays false.
bool AutoplayBot::AreDivesDone() const {
    return mConfig.mDives > 0 && mDivesEnded >= mConfig.mDives;
}

bool AutoplayBot::IsGoalReached() const {
    // The last dive ends in the town, once it is on screen.
    if (AreDivesDone()) {
        // Leaving the dungeon is not enough: the new scene must also have been up for
        // SETTLE_SECONDS.
        return mShownScene != MazeSceneManager::SCENE_NAME &&
               mEngine.GetTime().mTime - mShownSince >= SETTLE_SECONDS;
    }
    // Floor and minute limits end the run at once, even in the middle of a dive, which Finish then
    // closes.
    if (mConfig.mFloors > 0 && mStats.mFloors >= mConfig.mFloors) {
        return true;
    }
    if (mConfig.mMinutes > 0.0 && mEngine.GetTime().mTime >= mConfig.mMinutes * 60.0) {
        return true;
    }
    if (!mConfig.IsOpenEnded()) {
        return false;
    }
    if (mConfig.mGoal == AutoplayConfig::Goal::ALL) {
        return mStats.HasBeatenBoss("ENDLESS");
    }
    // mSceneName is the scene last acted in, so the run goes on until the bot has begun a scene
    // outside the dungeon.
    return mStats.HasCleared("PLAIN") && mSceneName != MazeSceneManager::SCENE_NAME;
}

void AutoplayBot::FillTotals() {
    const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    mStats.mMoney = psd.mMoney;
    mStats.mHpMax = psd.mStatusHpMax;
    mStats.mStaminaMax = psd.mStatusStaminaMax;
    mStats.mWeaponLevel = CarryLevel(true);
    mStats.mArmorLevel = CarryLevel(false);
    const engine::Time& time = mEngine.GetTime();
    mStats.mFrames = time.mFrameCount;
    mStats.mDungeonFrames = mHeroView.GetFrames();
    mStats.mHeroVisiblePercent = mHeroView.GetVisiblePercent();
    mStats.mGameSeconds = time.mTime;
    mStats.mWallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - mStartTime).count();
    mStats.mFrameMeanUs = mTimer.MeanMicros();
    mStats.mFrameP99Us = mTimer.PercentileMicros(0.99);
    mStats.mFrameMaxUs = mTimer.MaxMicros();
    mStats.mPeakRssKb = PeakRssKb();
    mStats.mRssEndKb = CurrentRssKb();
}

// Safe to call again: only the first reason is kept and one report written.
void AutoplayBot::Finish(const std::string& reason) {
    if (mFinishedFlg) {
        return;
    }
    mFinishedFlg = true;
    // An open dive is closed first so that its time is part of the report.
    if (mDiveOpenFlg) {
        EndDive();
    }
    mStats.mEndReason = reason;
    FillTotals();
    if (mConfig.mReportPath.empty()) {
        mStats.WriteJson(std::cout);
    } else {
        std::ofstream out(mConfig.mReportPath);
        mStats.WriteJson(out);
    }
    mEngine.RequestQuit();
}

}  // namespace autoplay
