#pragma once

#include <chrono>

namespace engine {
class Engine;
}

namespace autoplay {

// Times the start-up: from the program's start to the end of the first frame
// drawn in the title scene, then prints the figure and quits.
class StartupMeter {
public:
    StartupMeter() : mStart(std::chrono::steady_clock::now()) {}

    void Attach(engine::Engine& engine);

private:
    std::chrono::steady_clock::time_point mStart;
};

}  // namespace autoplay
