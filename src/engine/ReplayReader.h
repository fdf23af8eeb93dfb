#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ReplayFrame.h"
#include "engine/ReplayHeader.h"

namespace engine {

// Reads a replay written by ReplayWriter one frame at a time. The file is
// outside input: every line, count and value is bounded, and a damaged file
// ends the replay with an error instead of a crash. A file cut short (the
// game crashed while recording) plays up to where it stops.
class ReplayReader {
public:
    static constexpr size_t MAX_LINE_BYTES = 2 * ReplayHeader::MAX_FILE_BYTES + 256;
    static constexpr int64_t MAX_FRAMES = int64_t{1} << 23;  // about 39 hours at 60 fps

    bool Open(const std::string& path, std::string& error);
    const ReplayHeader& GetHeader() const { return mHeader; }
    // The next frame; false at the end or on a fault (then GetError() says).
    bool Next(ReplayFrame& frame);
    // No frame follows (peeks at the file).
    bool AtEnd();
    bool IsCutShort() const { return mCutShort; }
    const std::string& GetError() const { return mError; }
    int64_t GetFramesRead() const { return mFrames; }

private:
    bool ReadLine();
    // The next line into mLine unless one is waiting; false at the file's end.
    bool PeekLine();
    bool ReadHeader();
    bool ReadHeaderLine(const std::vector<std::string_view>& words);
    bool ReadFrameLines();
    bool ApplyFrameLine(const std::vector<std::string_view>& words);
    bool ReadEnd(const std::vector<std::string_view>& words);
    bool Fail(const std::string& what);

    std::ifstream mIn;
    ReplayHeader mHeader;
    ReplayFrame mCurrent;
    std::string mLine;
    bool mLineWaiting = false;
    int64_t mLineNumber = 0;
    int64_t mIdleLeft = 0;
    int64_t mFrames = 0;
    bool mEnded = false;
    bool mCutShort = false;
    std::string mError;
};

}  // namespace engine
