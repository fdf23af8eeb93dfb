#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace autoplay {

// A moment when nothing on screen changed any more, as the bot saw it.
struct StallRecord {
    double mGameSeconds = 0.0;
    std::string mCause;  // "lost on the floor", "screen still" or "no dive"
    std::string mScene;
    std::vector<std::string> mWindows;
    std::vector<std::string> mButtons;
    std::string mFocus;
    std::string mHero;
    std::string mScreenshot;  // "" where nothing is drawn
    std::string mRecovery;    // what the bot did about it
};

// One dungeon's share of the run.
struct DungeonFigures {
    std::string mName;
    int mDives = 0;
    int mDeaths = 0;
    int mFloors = 0;
    int mMaxFloor = 0;
    bool mBossBeaten = false;
    double mGameSeconds = 0.0;
    double mWallSeconds = 0.0;
};

// What the bot saw happen, written out as one JSON object at the end.
struct AutoplayStats {
    int64_t mSeed = 0;
    int mDives = 0;
    int mFloors = 0;  // floors walked down (stairs or ladder)
    int mKills = 0;
    int mDeaths = 0;
    int mClears = 0;
    std::vector<std::string> mClearedDungeons;  // in the order first cleared
    std::vector<std::string> mBossesBeaten;     // "DUNGEON floor N", every boss fight won
    int mPickups = 0;
    int mEquipChanges = 0;
    int mItemsUsed = 0;
    int mItemsDiscarded = 0;
    int mEquipSold = 0;
    int mCastleUpgrades = 0;
    int mBlacksmithUpgrades = 0;
    int mAdsClosed = 0;
    int mStalls = 0;       // every stall: lost on a floor far too long, or nothing changing
    int mFloorStalls = 0;  // of those, floors the bot was lost on (it gave up the dive)
    std::vector<StallRecord> mStallLog;
    std::vector<DungeonFigures> mDungeons;  // in the order first dived
    int mGiveUps = 0;
    int mMoney = 0;
    int mHpMax = 0;
    int mStaminaMax = 0;
    int mWeaponLevel = 0;
    int mArmorLevel = 0;
    int mMaxFloorReached = 0;
    int64_t mFrames = 0;
    int mDungeonFrames = 0;          // frames of play on a floor
    double mHeroVisiblePercent = 0;  // of those, the frames the hero showed in
    double mGameSeconds = 0.0;
    double mWallSeconds = 0.0;
    double mFrameMeanUs = 0.0;
    double mFrameP99Us = 0.0;
    double mFrameMaxUs = 0.0;
    int64_t mPeakRssKb = 0;
    int64_t mRssWarmKb = 0;  // resident memory after the first few dives
    int64_t mRssEndKb = 0;
    std::string mEndReason;

    bool HasCleared(const std::string& dungeon) const;
    DungeonFigures& Dungeon(const std::string& name);
    bool HasBeatenBoss(const std::string& dungeon) const;
    void WriteJson(std::ostream& out) const;
};

}  // namespace autoplay
