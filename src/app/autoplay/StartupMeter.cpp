/*
 * Hooks into the engine's frame callbacks and prints one JSON line for the start-up time and, in
 * the waiting mode, another when a quit event arrives. The callbacks keep pointers to the meter
 * and the engine, so the meter must live as long as frames are run.
 */
#include "app/autoplay/StartupMeter.h"

#include <algorithm>
#include <iostream>

#include "engine/Engine.h"
#include "game/frame/SceneNames.h"

namespace autoplay {

namespace {

long long MonotonicNs(std::chrono::steady_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

}  // namespace

void StartupMeter::Attach(engine::Engine& engine, Mode mode) {
    // The frame that loads the title draws nothing (the title has not
    // started); the next one is the first that shows it.
    engine.mAfterFrame = [this, &engine, mode, titleFrames = 0]() mutable {
        // The scene is tested first, so frames of other scenes are not counted. Testing for
        // exactly 2 reports once: later title frames count 3, 4 and so on.
        if (engine.GetScenes().GetActiveSceneName() != SceneNames::TITLE || ++titleFrames != 2) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - mStart).count();
        std::cout << "{\"startupMs\": " << ms << ", \"frames\": " << engine.GetTime().mFrameCount
                  << ", \"titleFrameNs\": " << MonotonicNs(now) << "}" << std::endl;
        if (mode == Mode::QUIT_AT_TITLE) {
            engine.RequestQuit();
        }
    };
    if (mode == Mode::WAIT_FOR_CLOSE) {
        // The handler already set is moved into the new one and called first, so whoever listened
        // before still gets the events.
        engine.mOnFrameEvents = [before = std::move(engine.mOnFrameEvents)](
                                    const std::vector<engine::PlatformEvent>& events) {
            if (before) {
                before(events);
            }
            if (std::any_of(events.begin(), events.end(), [](const engine::PlatformEvent& e) {
                    return e.mType == engine::PlatformEvent::Type::QUIT;
                })) {
                std::cout << "{\"closeSeenNs\": " << MonotonicNs(std::chrono::steady_clock::now())
                          << "}" << std::endl;
            }
        };
    }
}

}  // namespace autoplay
