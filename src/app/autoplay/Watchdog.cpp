/*
 * Compares each look with the last different one and fires once when it has stayed equal for the
 * patience.
 */
#include "app/autoplay/Watchdog.h"

namespace autoplay {

bool Watchdog::Observe(const std::string& look, double now) {
    if (look != mLook) {
        mLook = look;
        mSince = now;
        mFiredFlg = false;
        return false;
    }
    if (mFiredFlg || now - mSince < mPatienceSeconds) {
        return false;
    }
    mFiredFlg = true;
    return true;
}

}  // namespace autoplay
