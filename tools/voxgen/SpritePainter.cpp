/*
 * Paints interface pictures pixel by pixel, with hard edges. PixelArt creates and returns its own
 * image, while RoundedBox and Triangle draw into one the caller passes, so several calls can build
 * up a single picture.
 */
#include "SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace voxgen {

Image SpritePainter::PixelArt(const Picture& picture, const ColourKey& key, int width, int height,
                              int scale) {
    // The extra cell on each side gives the outline room where ink touches the edge of the art.
    const Picture outlined = picture.Grown(1, 1, 1, 1).Outlined('#');
    ColourKey withOutline = key;
    // The key is copied so the caller's stays unchanged. A '#' in the art itself gets the same
    // colour as the outline.
    withOutline.Set('#', Rgb::Hex(OUTLINE));
    Image image(width, height);
    // Centres the outlined size, not the bare art: a 10 x 8 picture at scale 5 takes 60 x 50
    // pixels and starts at (2, 7) in a 64 x 64 image.
    const int x0 = (width - outlined.Width() * scale) / 2;
    const int y0 = (height - outlined.Height() * scale) / 2;
    for (int row = 0; row < outlined.Height(); ++row) {
        for (int col = 0; col < outlined.Width(); ++col) {
            if (outlined.Filled(col, row)) {
                // FillRect includes its far corner, hence the - 1.
                image.FillRect(x0 + col * scale,
                               y0 + row * scale,
                               x0 + (col + 1) * scale - 1,
                               y0 + (row + 1) * scale - 1,
                               withOutline.Get(outlined.At(col, row)));
            }
        }
    }
    return image;
}

void SpritePainter::RoundedBox(Image& image, int x0, int y0, int x1, int y1, int radius, int border,
                               Rgb fill, uint8_t fillAlpha, Rgb edge, uint8_t edgeAlpha) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Distance outside the rounded corner's circle, in pixels.
            const float cx = std::clamp(static_cast<float>(x),
                                        static_cast<float>(x0 + radius),
                                        static_cast<float>(x1 - radius));
            // std::clamp needs its low bound not to exceed the high one, so x1 - x0 and y1 - y0
            // must each be at least 2 * radius.
            const float cy = std::clamp(static_cast<float>(y),
                                        static_cast<float>(y0 + radius),
                                        static_cast<float>(y1 - radius));
            const float d = std::hypot(x - cx, y - cy);
            // Skipped pixels keep what the image held. With radius 8 in a box starting at (0, 0),
            // pixel (2, 2) is 8.49 away and stays, while (0, 0) is 11.3 away and is left out.
            if (d > radius + 0.5f) {
                continue;
            }
            const float inner = radius - border;
            const bool onEdge = d > inner - 0.5f || x < x0 + border || x > x1 - border ||
                                y < y0 + border || y > y1 - border;
            if (onEdge) {
                image.Set(x, y, edge, edgeAlpha);
            } else {
                image.Set(x, y, fill, fillAlpha);
            }
        }
    }
}

void SpritePainter::Triangle(Image& image, float ax, float ay, float bx, float by, float cx,
                             float cy, Rgb colour, uint8_t alpha) {
    const int minX = static_cast<int>(std::floor(std::min({ax, bx, cx})));
    const int maxX = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
    const int minY = static_cast<int>(std::floor(std::min({ay, by, cy})));
    const int maxY = static_cast<int>(std::ceil(std::max({ay, by, cy})));
    auto edge = [](float px, float py, float qx, float qy, float x, float y) {
        // The sign tells on which side of the line from p to q the point lies; zero means on the
        // line.
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float e0 = edge(ax, ay, bx, by, px, py);
            const float e1 = edge(bx, by, cx, cy, px, py);
            const float e2 = edge(cx, cy, ax, ay, px, py);
            // Accepting all-positive or all-negative lets the corners be given in either turning
            // direction.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) {
                image.Set(x, y, colour, alpha);
            }
        }
    }
}

}  // namespace voxgen
