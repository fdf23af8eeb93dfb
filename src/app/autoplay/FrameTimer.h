#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace autoplay {

// Wall time of each frame in a fixed histogram, so a run of millions of
// frames keeps the same memory.
class FrameTimer {
public:
    // The frame ends: the bot's own thinking is not counted.
    void Resume();
    // The next frame has been stepped.
    void Lap();

    int64_t GetCount() const { return mCount; }
    double MeanMicros() const {
        return mCount > 0 ? mTotalMicros / static_cast<double>(mCount) : 0.0;
    }
    double MaxMicros() const { return mMaxMicros; }
    double PercentileMicros(double fraction) const;

private:
    static constexpr double BUCKET_MICROS = 2.0;
    static constexpr size_t BUCKETS = 10000;  // up to 20 ms, beyond goes into the last

    using Clock = std::chrono::steady_clock;
    Clock::time_point mStart;
    bool mRunningFlg = false;
    std::array<int64_t, BUCKETS> mHistogram{};
    int64_t mCount = 0;
    double mTotalMicros = 0.0;
    double mMaxMicros = 0.0;
};

}  // namespace autoplay
