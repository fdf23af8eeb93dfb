#pragma once

#include "engine/Device.h"

namespace autoplay {

// A calendar that runs with the game's own seconds from a fixed start, so a
// headless run seeds everything the same way every time.
class VirtualClock {
public:
    static engine::LocalTime At(double gameSeconds);
};

}  // namespace autoplay
