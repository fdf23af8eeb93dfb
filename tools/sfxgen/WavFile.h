#pragma once

#include <optional>
#include <string>

#include "Buffer.h"

namespace sfxgen {

// 16-bit PCM RIFF/WAVE at SAMPLE_RATE.
class WavFile {
public:
    static bool Write(const std::string& path, const Buffer& buffer);
    // Reads only what Write produces (PCM, 16 bits); anything else gives nothing.
    static std::optional<Buffer> Read(const std::string& path, int* sampleRate = nullptr);
};

}  // namespace sfxgen
