#pragma once

#include "ColourKey.h"
#include "Image.h"
#include "Picture.h"

namespace voxgen {

// Drawing helpers for the interface pictures: pixel art blown up with a dark
// outline, rounded frames and arrows, all in one chunky style.
class SpritePainter {
public:
    static constexpr uint32_t OUTLINE = 0x141420;

    // The picture scaled by `scale`, centred in a width x height image, with
    // a one-pixel-of-art outline.
    static Image PixelArt(const Picture& picture, const ColourKey& key, int width, int height,
                          int scale);
    // A filled rounded rectangle with a border of `border` pixels.
    static void RoundedBox(Image& image, int x0, int y0, int x1, int y1, int radius, int border,
                           Rgb fill, uint8_t fillAlpha, Rgb edge, uint8_t edgeAlpha);
    // A filled triangle (used for arrows).
    static void Triangle(Image& image, float ax, float ay, float bx, float by, float cx, float cy,
                         Rgb colour, uint8_t alpha);
};

}  // namespace voxgen
