#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Decodes an Ogg Vorbis stream into the bytes of a 16-bit PCM WAVE file.
class OggToWav {
public:
    // Nothing when the stream is broken or its WAVE would pass `maxBytes`.
    static std::optional<std::vector<uint8_t>> Convert(const std::vector<uint8_t>& ogg,
                                                       size_t maxBytes);
};

}  // namespace engine
