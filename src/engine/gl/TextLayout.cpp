#include "engine/gl/TextLayout.h"

#include "engine/Utf8.h"
#include "engine/gl/GlyphSource.h"

namespace engine {

namespace {

struct Line {
    size_t mFirst = 0;  // into the glyph list
    size_t mEnd = 0;
    float mWidth = 0.0f;  // pixels
};

int Column(TextAlign a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAlign a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

std::vector<PlacedGlyph> TextLayout::Place(const GlyphSource& glyphs, std::string_view utf8,
                                           const Rect2& rect, const Style& style) {
    std::vector<PlacedGlyph> placed;
    std::vector<Line> lines(1);
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            lines.back().mEnd = placed.size();
            lines.push_back({placed.size(), placed.size(), 0.0f});
            continue;
        }
        PlacedGlyph glyph;
        glyph.mCodePoint = c;
        glyph.mFont = glyphs.FindFont(c);
        glyph.mPen.x = lines.back().mWidth;
        lines.back().mWidth += glyphs.Advance(glyph.mFont, c, style.mPixelHeight);
        placed.push_back(glyph);
    }
    lines.back().mEnd = placed.size();

    const float unitsPerPixel = style.mPixelsPerUnit > 0.0f ? 1.0f / style.mPixelsPerUnit : 1.0f;
    const float lineStep = style.mPixelHeight * style.mLineSpacing * unitsPerPixel;
    const float blockHeight =
        style.mPixelHeight * unitsPerPixel + lineStep * static_cast<float>(lines.size() - 1);
    float top = rect.mMax.y;
    if (Row(style.mAlignment) == 1) {
        top = (rect.mMin.y + rect.mMax.y + blockHeight) * 0.5f;
    } else if (Row(style.mAlignment) == 2) {
        top = rect.mMin.y + blockHeight;
    }
    const float ascent = glyphs.Ascent(style.mPixelHeight) * unitsPerPixel;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float width = line.mWidth * unitsPerPixel;
        float left = rect.mMin.x;
        if (Column(style.mAlignment) == 1) {
            left = (rect.mMin.x + rect.mMax.x - width) * 0.5f;
        } else if (Column(style.mAlignment) == 2) {
            left = rect.mMax.x - width;
        }
        const float baseline = top - ascent - lineStep * static_cast<float>(i);
        for (size_t g = line.mFirst; g < line.mEnd; ++g) {
            placed[g].mPen = {left + placed[g].mPen.x * unitsPerPixel, baseline};
        }
    }
    return placed;
}

}  // namespace engine
