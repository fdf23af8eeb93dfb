#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 picture for the interface; a border makes it nine-slice.
struct Sprite {
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mPixels;  // row-major, top row first
    // Nine-slice insets in pixels: left, bottom, right, top.
    float mBorder[4] = {0, 0, 0, 0};

    bool Empty() const { return mWidth <= 0 || mHeight <= 0; }
};

}  // namespace engine
