/*
 * Collects frame times through the engine's after-frame hook and summarises them once the run is
 * over. The hook holds a pointer to the meter, so the meter must outlive the engine's last frame.
 */
#include "app/FrameTimesMeter.h"

#include <algorithm>

#include "engine/Engine.h"

void FrameTimesMeter::Attach(engine::Engine& engine) {
    // The hook already set is kept and runs first, so its time counts too.
    auto previous = std::move(engine.mAfterFrame);
    engine.mAfterFrame = [this, previous = std::move(previous)] {
        if (previous) {
            previous();
        }
        const auto now = std::chrono::steady_clock::now();
        if (mStarted) {
            mMicros.push_back(std::chrono::duration<float, std::micro>(now - mLast).count());
        }
        mStarted = true;
        // The clock is read again so that storing the sample is not part of the next one.
        mLast = std::chrono::steady_clock::now();
    };
}

void FrameTimesMeter::Print(std::ostream& out) const {
    std::vector<float> sorted = mMicros;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&sorted](double fraction) {
        // The index is rounded down: with 5 frames, 0.99 * 4 = 3.96 picks index 3, the second
        // slowest.
        return sorted.empty() ? 0.0f : sorted[static_cast<size_t>(fraction * (sorted.size() - 1))];
    };
    out << "{\"frames\": " << sorted.size() << ", \"medianUs\": " << at(0.5)
        << ", \"p99Us\": " << at(0.99) << ", \"maxUs\": " << at(1.0) << "}\n";
}
