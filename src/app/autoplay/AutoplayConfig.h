#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace autoplay {

// When the bot stops and where it reports. With no dives, floors or minutes
// it plays until its goal is met (or the safety limit runs out).
struct AutoplayConfig {
    enum class Goal {
        PLAIN,  // the tutorial and the plain cleared
        ALL,    // every dungeon in order, then the endless dungeon's first boss
    };
    Goal mGoal = Goal::PLAIN;
    int mDives = 0;
    int mFloors = 0;         // stop after walking down this many floors
    int mFloorsPerDive = 0;  // give each dive up after walking down this many of its floors
    double mMinutes = 0.0;   // game minutes
    uint32_t mSeed = 1;
    std::string mReportPath;      // "" = standard output
    double mSafetyMinutes = 0.0;  // game minutes; 0 = a bound fitting the goal
    bool mStallShots = false;     // capture the screen at a stall (a run with a window)
    // Called each frame with the game seconds so far; headless runs set the
    // device clock from it, which makes a seeded run repeatable.
    std::function<void(double)> mClock;

    bool IsOpenEnded() const { return mDives <= 0 && mFloors <= 0 && mMinutes <= 0.0; }
    // Game seconds after which any run ends, however far it got.
    double SafetySeconds() const;
};

}  // namespace autoplay
