#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float mDeltaTime = 0.0f;  // seconds of this frame
    double mTime = 0.0;       // seconds of frames since start
    double mRealtime = 0.0;   // wall-clock seconds since start
    int64_t mFrameCount = 0;
};

}  // namespace engine
