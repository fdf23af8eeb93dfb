#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rgb.h"

namespace voxgen {

// An RGBA picture for interface sprites and previews, saved as PNG.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    uint32_t At(int x, int y) const;  // r | g << 8 | b << 16 | a << 24
    void Set(int x, int y, Rgb colour, uint8_t alpha = 255);
    // Source-over blend of a colour with coverage `alpha`.
    void Blend(int x, int y, Rgb colour, float alpha);
    void Fill(Rgb colour, uint8_t alpha = 255);
    void FillRect(int x0, int y0, int x1, int y1, Rgb colour, uint8_t alpha = 255);  // inclusive
    void Paste(const Image& source, int x, int y);  // alpha-blended
    bool SavePng(const std::string& path) const;
    const std::vector<uint8_t>& Bytes() const { return mBytes; }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mBytes;
};

}  // namespace voxgen
