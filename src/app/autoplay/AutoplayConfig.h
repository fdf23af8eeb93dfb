#pragma once

#include <cstdint>
#include <string>

namespace autoplay {

// When the bot stops and where it reports. With neither dives nor minutes
// it plays until the plain is cleared (or the safety limit runs out).
struct AutoplayConfig {
    int mDives = 0;
    double mMinutes = 0.0;  // game minutes
    uint32_t mSeed = 1;
    std::string mReportPath;  // "" = standard output
    double mSafetyMinutes = 240.0;
};

}  // namespace autoplay
