#pragma once

#include <deque>

#include "engine/Input.h"
#include "engine/PlatformEvent.h"

namespace engine {
class Engine;
}

namespace autoplay {

// The bot's finger and keyboard: gestures become timed platform events,
// delivered one frame at a time through the engine, as a device would.
class TouchScript {
public:
    void Tap(engine::Vec2 at);
    // Down, held for `frames`, up: the hero's charge.
    void Hold(engine::Vec2 at, int frames);
    // Down, a drag of `dx` pixels in a few moves, up.
    void Swipe(engine::Vec2 at, float dx);
    void PressKey(engine::KeyCode key);
    void Wait(int frames);

    bool IsBusy() const { return !mSteps.empty(); }
    // Sends what is due for the next frame.
    void Pump(engine::Engine& engine);

private:
    struct Step {
        int mDelay = 0;  // frames to wait before sending
        bool mSend = true;
        engine::PlatformEvent mEvent;
    };
    void Settle();
    void Push(int delay, engine::PlatformEvent::Type type, engine::Vec2 at,
              engine::KeyCode key = engine::KeyCode::UNKNOWN);

    std::deque<Step> mSteps;
};

}  // namespace autoplay
