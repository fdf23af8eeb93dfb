/*
 * Times frames between Resume and Lap and answers percentiles from bucket counts.
 */
#include "app/autoplay/FrameTimer.h"

#include <algorithm>

namespace autoplay {

void FrameTimer::Resume() {
    mStart = Clock::now();
    mRunningFlg = true;
}

void FrameTimer::Lap() {
    if (!mRunningFlg) {
        return;
    }
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - mStart).count();
    // 16667 microseconds go to bucket 8333; 20000 and more are held in bucket 9999.
    const auto bucket = std::min(static_cast<size_t>(micros / BUCKET_MICROS), BUCKETS - 1);
    ++mHistogram[bucket];
    ++mCount;
    mTotalMicros += micros;
    mMaxMicros = std::max(mMaxMicros, micros);
    mRunningFlg = false;
}

// Gives the upper edge of the bucket reached: with 1000 frames, 0.99 picks the 991st shortest.
double FrameTimer::PercentileMicros(double fraction) const {
    const auto wanted = static_cast<int64_t>(fraction * static_cast<double>(mCount));
    int64_t seen = 0;
    for (size_t i = 0; i < BUCKETS; ++i) {
        seen += mHistogram[i];
        if (seen > wanted) {
            return static_cast<double>(i + 1) * BUCKET_MICROS;
        }
    }
    return mMaxMicros;
}

}  // namespace autoplay
