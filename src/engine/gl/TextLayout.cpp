/*
 * Turns UTF-8 text into characters with pen positions inside a rectangle, in two passes. The first
 * works in pixels: it gives each character an x from the start of its line and breaks lines at
 * newlines or, when wrapping, at the last allowed place. The second needs all line widths and the
 * line count, and uses them to align the lines and turn the pens into local units.
 */
#include "engine/gl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Utf8.h"
#include "engine/gl/GlyphSource.h"

namespace engine {

namespace {

struct Line {
    size_t mFirst = 0;  // into the glyph list
    size_t mEnd = 0;
    float mWidth = 0.0f;  // pixels
};

// Alignments are numbered row by row from the top left, so value 5 is column 2, row 1: right,
// middle. Both functions depend on that order.
int Column(TextAlign a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAlign a) {
    return static_cast<int>(a) / 3;
}

constexpr int MAX_GLYPH_PIXELS = 256;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\u3000';
}
bool IsWide(char32_t c) {
    return c >= 0x2E80;
}
// Marks that close a phrase never begin a line.
bool IsClosing(char32_t c) {
    return std::u32string_view(U"、。，．！？」』）ー・…：").find(c) != std::u32string_view::npos;
}
// The first test must come first, or a closing mark after a wide character would be allowed to
// start a line.
bool MayBreakBefore(char32_t previous, char32_t c) {
    if (IsSpace(c) || IsClosing(c)) {
        return false;
    }
    return IsSpace(previous) || IsWide(previous) || IsWide(c);
}

}  // namespace

// Rounds to whole pixels: a font size of 24.3 at scale 1.5 is 36.45 and becomes 36.
TextLayout::Style TextLayout::StyleOf(const UiText& text, float pixelsPerUnit) {
    Style style;
    style.mPixelHeight = static_cast<float>(std::clamp(
        static_cast<int>(std::lround(text.mFontSize * pixelsPerUnit)), 1, MAX_GLYPH_PIXELS));
    style.mPixelsPerUnit = pixelsPerUnit;
    style.mLineSpacing = text.mLineSpacing;
    style.mAlignment = text.mAlignment;
    style.mWrap = text.mWrap;
    return style;
}

std::vector<PlacedGlyph> TextLayout::Place(const GlyphSource& glyphs, std::string_view utf8,
                                           const Rect2& rect, const Style& style) {
    std::vector<PlacedGlyph> placed;
    std::vector<Line> lines(1);
    const float maxWidth = rect.Width() * style.mPixelsPerUnit;
    size_t breakAt = 0;  // where the current line may break; 0 = nowhere yet
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            lines.back().mEnd = placed.size();
            lines.push_back({placed.size(), placed.size(), 0.0f});
            breakAt = 0;
            continue;
        }
        PlacedGlyph glyph;
        glyph.mCodePoint = c;
        glyph.mFont = glyphs.FindFont(c);
        const float advance = glyphs.Advance(glyph.mFont, c, style.mPixelHeight);
        Line& line = lines.back();
        if (line.mEnd > line.mFirst && MayBreakBefore(placed.back().mCodePoint, c)) {
            breakAt = placed.size();
        }
        // Needs a break that leaves something on the line, so a word too long for the width runs
        // past it. A space never wraps; it hangs over the end.
        if (style.mWrap && breakAt > line.mFirst && line.mWidth + advance > maxWidth &&
            !IsSpace(c)) {
            // With advances of 10 and a width of 45, the d of "ab cd" does not fit. The break is
            // before c, so shift is 30, the line's width drops to 20 without the space, and c
            // moves to x 0 with 10 carried over.
            const float shift = breakAt < placed.size() ? placed[breakAt].mPen.x : line.mWidth;
            float width = shift;
            for (size_t g = breakAt; g > line.mFirst && IsSpace(placed[g - 1].mCodePoint); --g) {
                width = placed[g - 1].mPen.x;
            }
            line.mEnd = breakAt;
            const float carried = line.mWidth - shift;
            line.mWidth = width;
            for (size_t g = breakAt; g < placed.size(); ++g) {
                placed[g].mPen.x -= shift;
            }
            lines.push_back({breakAt, placed.size(), carried});
            breakAt = 0;
        }
        // Goes through lines.back() again, as push_back may have left the reference above
        // dangling.
        glyph.mPen.x = lines.back().mWidth;
        lines.back().mWidth += advance;
        placed.push_back(glyph);
        lines.back().mEnd = placed.size();
    }
    lines.back().mEnd = placed.size();

    const float unitsPerPixel = style.mPixelsPerUnit > 0.0f ? 1.0f / style.mPixelsPerUnit : 1.0f;
    const float lineStep = style.mPixelHeight * style.mLineSpacing * unitsPerPixel;
    // Three lines of 20 pixels at spacing 1.5 and scale 1 take 20 + 2 * 30 = 80 units. Centred in
    // a rectangle from 0 to 100, their top is at 90.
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
