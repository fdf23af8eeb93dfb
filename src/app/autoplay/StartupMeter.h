#pragma once

#include <chrono>

namespace engine {
class Engine;
}

namespace autoplay {

// Times the start-up: from the program's start to the end of the first frame
// drawn in the title scene. Prints the figure and the frame's monotonic time
// (so a program that started this one can time the whole process), then
// quits, or stays and prints when the window's close arrives.
class StartupMeter {
public:
    enum class Mode { QUIT_AT_TITLE, WAIT_FOR_CLOSE };

    StartupMeter() : mStart(std::chrono::steady_clock::now()) {}

    void Attach(engine::Engine& engine, Mode mode);

private:
    std::chrono::steady_clock::time_point mStart;
};

}  // namespace autoplay
