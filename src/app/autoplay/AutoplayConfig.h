#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace autoplay {

// When the bot stops and where it reports. With no dives, floors or minutes
// it plays until the plain is cleared (or the safety limit runs out).
struct AutoplayConfig {
    int mDives = 0;
    int mFloors = 0;        // stop after walking down this many floors
    double mMinutes = 0.0;  // game minutes
    uint32_t mSeed = 1;
    std::string mReportPath;        // "" = standard output
    double mSafetyMinutes = 240.0;  // game minutes, for the open-ended run only
    // Called each frame with the game seconds so far; headless runs set the
    // device clock from it, which makes a seeded run repeatable.
    std::function<void(double)> mClock;
};

}  // namespace autoplay
