#pragma once

#include <string>

namespace autoplay {

// Notices when nothing a player would see changes any more: the bot or the
// game has stopped moving. Fed once a frame with a short description of
// what is on screen; fires once per still stretch.
class Watchdog {
public:
    explicit Watchdog(double patienceSeconds) : mPatienceSeconds(patienceSeconds) {}

    // True the first time `look` has stayed the same for the patience.
    bool Observe(const std::string& look, double now);
    double StillSeconds(double now) const { return now - mSince; }

private:
    double mPatienceSeconds;
    std::string mLook;
    double mSince = 0.0;
    bool mFiredFlg = false;
};

}  // namespace autoplay
