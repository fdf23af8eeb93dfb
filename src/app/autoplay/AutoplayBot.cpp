#include "app/autoplay/AutoplayBot.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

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

template <typename T>
T* FindManager(engine::Engine& engine, const char* rootName, const char* childName = nullptr) {
    engine::SceneObject* root = engine.GetWorld().FindRoot(rootName);
    if (root != nullptr && childName != nullptr) {
        root = root->Find(childName);
    }
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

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
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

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

AutoplayBot::AutoplayBot(engine::Engine& engine, AutoplayConfig config)
    : mEngine(engine),
      mConfig(std::move(config)),
      mProbe(engine),
      mMaze(mProbe, mTouch, mStats, mConfig.mSeed),
      mTown(mProbe, mTouch, mStats, mConfig.mSeed + 1U) {
    mStats.mSeed = mConfig.mSeed;
    mStartTime = std::chrono::steady_clock::now();
}

void AutoplayBot::Attach() {
    mPreviousAfterFrame = std::move(mEngine.mAfterFrame);
    mEngine.mAfterFrame = [this] {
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
    if (IsGoalReached()) {
        Finish(mConfig.mDives > 0 || mConfig.mFloors > 0 || mConfig.mMinutes > 0.0
                   ? "goal"
                   : "plain cleared");
        return;
    }
    const bool openEnded = mConfig.mDives <= 0 && mConfig.mFloors <= 0 && mConfig.mMinutes <= 0.0;
    if (openEnded && mEngine.GetTime().mTime >= mConfig.mSafetyMinutes * 60.0) {
        Finish("safety limit");
        return;
    }
    if (mConfig.mClock) {
        mConfig.mClock(mEngine.GetTime().mTime);
    }
    mTouch.Pump(mEngine);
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

void AutoplayBot::ActInScene(const std::string& scene) {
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
        auto* maze = FindManager<MazeSceneManager>(mEngine, MazeSceneManager::SCENE_NAME,
                                                   "MazeSceneManager");
        if (begin(maze)) {
            mMaze.BeginDive();
            mDiveOpenFlg = true;
        }
        if (maze != nullptr) {
            mMaze.Act(*maze, mEngine.GetTime().mDeltaTime);
            if (mDiveOpenFlg && mMaze.IsDiveOver()) {
                EndDive();
            }
        }
        return;
    }
    if (mDiveOpenFlg) {
        // Left the dive another way (given up, back to the title).
        EndDive();
    }
    if (scene == TitleSceneManager::SCENE_NAME) {
        if (begin(FindManager<TitleSceneManager>(mEngine, "TitleSceneManager"))) {
            mTown.BeginScene();
        }
        mTown.ActTitle();
    } else if (scene == CastleSceneManager::SCENE_NAME) {
        auto* castle = FindManager<CastleSceneManager>(mEngine, "CastleSceneManager");
        if (begin(castle)) {
            mTown.BeginScene();
        }
        if (castle != nullptr) {
            mTown.ActCastle(*castle);
        }
    } else if (scene == FieldSceneManager::SCENE_NAME) {
        auto* field = FindManager<FieldSceneManager>(mEngine, "FieldSceneManager");
        if (begin(field)) {
            mTown.BeginScene();
        }
        if (field != nullptr) {
            mTown.ActField(*field);
        }
    } else if (scene == BlacksmithSceneManager::SCENE_NAME) {
        auto* smith = FindManager<BlacksmithSceneManager>(mEngine, "BlacksmithSceneManager");
        if (begin(smith)) {
            mTown.BeginScene();
        }
        if (smith != nullptr) {
            mTown.ActBlacksmith(*smith);
        }
    }
}

void AutoplayBot::EndDive() {
    mDiveOpenFlg = false;
    if (++mDivesEnded == WARM_DIVES) {
        mStats.mRssWarmKb = CurrentRssKb();
    }
}

bool AutoplayBot::IsGoalReached() const {
    if (mConfig.mDives > 0 && mDivesEnded >= mConfig.mDives) {
        return true;
    }
    if (mConfig.mFloors > 0 && mStats.mFloors >= mConfig.mFloors) {
        return true;
    }
    if (mConfig.mMinutes > 0.0) {
        return mEngine.GetTime().mTime >= mConfig.mMinutes * 60.0;
    }
    return mConfig.mDives <= 0 && mConfig.mFloors <= 0 && mStats.HasCleared("PLAIN") &&
           mSceneName != MazeSceneManager::SCENE_NAME;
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
    mStats.mGameSeconds = time.mTime;
    mStats.mWallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - mStartTime).count();
    mStats.mFrameMeanUs = mTimer.MeanMicros();
    mStats.mFrameP99Us = mTimer.PercentileMicros(0.99);
    mStats.mFrameMaxUs = mTimer.MaxMicros();
    mStats.mPeakRssKb = PeakRssKb();
    mStats.mRssEndKb = CurrentRssKb();
}

void AutoplayBot::Finish(const std::string& reason) {
    if (mFinishedFlg) {
        return;
    }
    mFinishedFlg = true;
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
