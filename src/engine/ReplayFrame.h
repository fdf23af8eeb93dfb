#pragma once

#include <vector>

#include "engine/Device.h"
#include "engine/Math.h"
#include "engine/PlatformEvent.h"

namespace engine {

// What one frame of a replay stands for: its step, the wall clock the game
// saw during it, the screen and the inputs.
struct ReplayFrame {
    static constexpr size_t MAX_EVENTS = 4096;
    static constexpr size_t MAX_TEXT_BYTES = 1024;

    float mDelta = 1.0f / 60.0f;
    LocalTime mClock;
    Vec2 mScreen{720.0f, 1280.0f};
    std::vector<PlatformEvent> mEvents;
};

}  // namespace engine
