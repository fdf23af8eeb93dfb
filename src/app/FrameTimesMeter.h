#pragma once

#include <chrono>
#include <ostream>
#include <vector>

namespace engine {
class Engine;
}

// Times every frame of a run (from one frame's end to the next's, so the
// platform's wait and swap count) and prints the spread as JSON.
class FrameTimesMeter {
public:
    void Attach(engine::Engine& engine);
    void Print(std::ostream& out) const;

private:
    std::chrono::steady_clock::time_point mLast;
    bool mStarted = false;
    std::vector<float> mMicros;
};
