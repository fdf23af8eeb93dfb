/*
 * Holds an RGBA picture in memory, four bytes per pixel in rows from the top, and writes it out as
 * a PNG. Drawing goes through Set, which replaces a pixel, or Blend, which mixes with what is
 * there; both ignore positions outside the image, so callers may draw across the edges.
 */
#include "Image.h"

#include <algorithm>

#define STB_IMAGE_WRITE_STATIC  // the game links its own copy too
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace voxgen {

// All bytes start at 0, which is fully transparent. The cast comes first so the size is multiplied
// as size_t, not int.
Image::Image(int width, int height)
    : mWidth(width), mHeight(height), mBytes(static_cast<size_t>(width) * height * 4, 0) {}

// Red sits in the lowest byte and alpha in the highest: 12, 34, 56, FF in hex gives 0xFF563412.
// Outside the image the result is 0, the same as a transparent pixel.
uint32_t Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    const size_t i = (static_cast<size_t>(y) * mWidth + x) * 4;
    return mBytes[i] | mBytes[i + 1] << 8 | mBytes[i + 2] << 16 |
           static_cast<uint32_t>(mBytes[i + 3]) << 24;
}

void Image::Set(int x, int y, Rgb colour, uint8_t alpha) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return;
    }
    const size_t i = (static_cast<size_t>(y) * mWidth + x) * 4;
    mBytes[i] = colour.r;
    mBytes[i + 1] = colour.g;
    mBytes[i + 2] = colour.b;
    mBytes[i + 3] = alpha;
}

// Colours are stored without alpha multiplied in, hence the division by the resulting alpha oa.
// Half-opaque 200 over opaque 100 gives 150; over an empty pixel it stays 200 with alpha 128.
// Returning early on zero alpha also keeps oa above zero.
void Image::Blend(int x, int y, Rgb colour, float alpha) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || alpha <= 0.0f) {
        return;
    }
    alpha = std::min(alpha, 1.0f);
    const size_t i = (static_cast<size_t>(y) * mWidth + x) * 4;
    const float da = mBytes[i + 3] / 255.0f;
    const float oa = alpha + da * (1.0f - alpha);
    auto mix = [&](uint8_t src, uint8_t dst) {
        return static_cast<uint8_t>(
            std::clamp((src * alpha + dst * da * (1.0f - alpha)) / oa + 0.5f, 0.0f, 255.0f));
    };
    mBytes[i] = mix(colour.r, mBytes[i]);
    mBytes[i + 1] = mix(colour.g, mBytes[i + 1]);
    mBytes[i + 2] = mix(colour.b, mBytes[i + 2]);
    mBytes[i + 3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
}

void Image::Fill(Rgb colour, uint8_t alpha) {
    FillRect(0, 0, mWidth - 1, mHeight - 1, colour, alpha);
}

// Both corners are inclusive, and a rectangle with x1 < x0 or y1 < y0 draws nothing.
void Image::FillRect(int x0, int y0, int x1, int y1, Rgb colour, uint8_t alpha) {
    for (int y = std::max(0, y0); y <= std::min(mHeight - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(mWidth - 1, x1); ++x) {
            Set(x, y, colour, alpha);
        }
    }
}

// Unpacks At's byte order again; transparent source pixels leave the target unchanged.
void Image::Paste(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy) {
        for (int sx = 0; sx < source.Width(); ++sx) {
            const uint32_t c = source.At(sx, sy);
            Blend(x + sx,
                  y + sy,
                  {static_cast<uint8_t>(c),
                   static_cast<uint8_t>(c >> 8),
                   static_cast<uint8_t>(c >> 16)},
                  (c >> 24) / 255.0f);
        }
    }
}

// Returns false if the file couldn't be written.
bool Image::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), mWidth, mHeight, 4, mBytes.data(), mWidth * 4) != 0;
}

}  // namespace voxgen
