#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA8 pictures (top row first) as PNG files.
class PngWriter {
public:
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba);
};

}  // namespace engine
