#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ReplayFrame.h"
#include "engine/ReplayHeader.h"

namespace engine {

// Writes a replay as it is played: a header, then each frame's changes and
// inputs, runs of quiet frames as one line. The file is flushed every second
// of frames, so a crash still leaves a replay of almost all of the run.
//
//   gorvane-replay 1
//   seed 42 / language en / scene TitleScene / screen 720 1280
//   file gnpsd.bytes <hex>        (the data folder as it was)
//   frames
//   idle 30                       (30 frames without changes or inputs)
//   frame                         (one frame; its changes and inputs follow)
//   step 0.016 / clock 2026 12 25 359 5 53 58 / screen 720 1280
//   down 120 640 / key-up W / text e38182 / quit ...
//   end 31                        (frames in all)
class ReplayWriter {
public:
    static constexpr int64_t FLUSH_FRAMES = 60;

    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    bool Open(const std::string& path, const ReplayHeader& header, std::string& error);
    bool IsOpen() const { return mOut.is_open(); }
    // Starts the next frame; the inputs added until the next call belong to it.
    void BeginFrame(float delta, const LocalTime& clock, Vec2 screen);
    void AddEvents(const std::vector<PlatformEvent>& events);
    // Writes the last frame and the end; false when any write failed.
    bool Close();

private:
    void FinishFrame();
    void WriteIdle();

    std::ofstream mOut;
    bool mInFrame = false;
    ReplayFrame mWritten;  // the step, clock and screen the file last told
    ReplayFrame mFrame;
    int64_t mFrames = 0;
    int64_t mIdle = 0;
};

}  // namespace engine
