#pragma once

#include <string>

#include "Image.h"

namespace voxgen {

// A 3 x 5 pixel font for labels on previews (letters, digits, _ - . + /).
class TinyFont {
public:
    static constexpr int GLYPH_W = 3;
    static constexpr int GLYPH_H = 5;
    // Draws `text` with its top-left at (x, y), each font pixel `scale` wide.
    static void Draw(Image& image, int x, int y, const std::string& text, Rgb colour,
                     int scale = 1);
    static int Width(const std::string& text, int scale = 1);
};

}  // namespace voxgen
