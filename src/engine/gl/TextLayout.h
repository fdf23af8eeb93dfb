#pragma once

#include <string_view>
#include <vector>

#include "engine/Affine2.h"
#include "engine/UiText.h"

namespace engine {

class GlyphSource;

// One character placed inside a text's rectangle.
struct PlacedGlyph {
    char32_t mCodePoint = 0;
    int mFont = 0;
    Vec2 mPen;  // on the baseline, local units (y up)
};

// Lines broken at "\n" (and "\r\n"), each aligned inside the rectangle; sizes
// are in screen pixels, positions in the rectangle's local units.
class TextLayout {
public:
    struct Style {
        float mPixelHeight = 32.0f;
        float mPixelsPerUnit = 1.0f;
        float mLineSpacing = 1.0f;
        TextAlign mAlignment = TextAlign::MIDDLE_CENTER;
        bool mWrap = false;
    };

    // How a text widget is drawn at a scale (whole pixel heights, as the atlas keeps them).
    static Style StyleOf(const UiText& text, float pixelsPerUnit);

    static std::vector<PlacedGlyph> Place(const GlyphSource& glyphs, std::string_view utf8,
                                          const Rect2& rect, const Style& style);
};

}  // namespace engine
