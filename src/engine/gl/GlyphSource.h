#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The interface's fonts, read with stb_truetype: the first font that has a
// character draws it. Needs no window, so glyph coverage can be checked
// anywhere.
class GlyphSource {
public:
    struct Box {
        int mX0 = 0;  // pixels from the pen on the baseline, y down
        int mY0 = 0;
        int mX1 = 0;
        int mY1 = 0;
    };
    struct Bitmap {
        Box mBox;
        std::vector<uint8_t> mCoverage;  // (x1 - x0) * (y1 - y0), top row first
    };

    GlyphSource();
    ~GlyphSource();
    GlyphSource(const GlyphSource&) = delete;
    GlyphSource& operator=(const GlyphSource&) = delete;

    // GORVANE_FONT first when set, then DotGothic16 and VL Gothic from each
    // folder's "fonts" subfolder, then from the system's font folders.
    static std::vector<std::string> DefaultFontPaths(const std::vector<std::string>& folders = {});
    // Loads every readable font of the list, in order, each file name once;
    // true when one loaded.
    bool Load(const std::vector<std::string>& paths);
    size_t GetFontCount() const { return mFonts.size(); }

    bool HasGlyph(char32_t codePoint) const;
    // The font that draws a character: the first that has it, else the first.
    int FindFont(char32_t codePoint) const;
    // Distance from the top of a line to its baseline, for a line `pixelHeight` tall.
    float Ascent(float pixelHeight) const;
    float Advance(int font, char32_t codePoint, float pixelHeight) const;
    Box GetBox(int font, char32_t codePoint, float pixelHeight) const;
    Bitmap Rasterize(int font, char32_t codePoint, float pixelHeight) const;

private:
    struct Font;
    std::vector<std::unique_ptr<Font>> mFonts;
};

}  // namespace engine
