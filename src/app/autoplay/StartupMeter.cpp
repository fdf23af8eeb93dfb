#include "app/autoplay/StartupMeter.h"

#include <iostream>

#include "engine/Engine.h"
#include "game/frame/SceneNames.h"

namespace autoplay {

void StartupMeter::Attach(engine::Engine& engine) {
    // The frame that swaps the title in draws it before it has started; the
    // next one is the title's own.
    engine.mAfterFrame = [this, &engine, titleFrames = 0]() mutable {
        if (engine.GetScenes().GetActiveSceneName() != SceneNames::TITLE || ++titleFrames < 2) {
            return;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart)
                .count();
        std::cout << "{\"startupMs\": " << ms << ", \"frames\": " << engine.GetTime().mFrameCount
                  << "}\n";
        engine.RequestQuit();
    };
}

}  // namespace autoplay
