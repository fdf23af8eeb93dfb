#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A file of the data folder as it was when the recording began.
struct ReplayFile {
    std::string mName;
    std::vector<uint8_t> mBytes;
};

// Everything a replay needs before its first frame.
struct ReplayHeader {
    static constexpr int VERSION = 1;
    static constexpr size_t MAX_FILES = 16;
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;
    static constexpr size_t MAX_NAME_BYTES = 64;

    int32_t mSeed = 0;
    std::string mLanguage = "en";
    std::string mScene;
    Vec2 mScreen{720.0f, 1280.0f};
    std::vector<ReplayFile> mFiles;

    // A plain file name (letters, digits, '.', '_', '-'; not starting with
    // '.'), so a replay can only write inside the folder it is given.
    static bool IsPlainName(const std::string& name);
};

}  // namespace engine
