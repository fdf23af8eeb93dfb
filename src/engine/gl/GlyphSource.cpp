/*
 * Loads TrueType fonts through stb_truetype and answers measuring and rasterising requests in
 * pixels. Load fills an ordered list; FindFont picks an index into it, which callers then pass to
 * Advance, GetBox and Rasterize. Those check the index, so they also work with no font loaded,
 * giving an estimated advance or an empty box.
 */
#include "engine/gl/GlyphSource.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/MappedFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {
constexpr size_t kMaxFontBytes = 64u * 1024u * 1024u;
// Pixel text first; VL Gothic draws what DotGothic16 lacks.
constexpr const char* kFontFiles[] = {"DotGothic16-Regular.ttf", "VL-Gothic-Regular.ttf"};
}  // namespace

struct GlyphSource::Font {
    // stbtt_fontinfo keeps a pointer into the font data instead of a copy, so the mapping has to
    // live as long as mInfo.
    std::unique_ptr<MappedFile> mFile;
    stbtt_fontinfo mInfo{};

    float Scale(float pixelHeight) const { return stbtt_ScaleForPixelHeight(&mInfo, pixelHeight); }
};

// Constructor and destructor are defined here because Font is complete only in this file.
GlyphSource::GlyphSource() = default;
GlyphSource::~GlyphSource() = default;

std::vector<std::string> GlyphSource::DefaultFontPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    if (const char* env = std::getenv("GORVANE_FONT"); env != nullptr && *env != '\0') {
        paths.emplace_back(env);
    }
    for (const std::string& folder : folders) {
        for (const char* file : kFontFiles) {
            paths.push_back(folder + "/fonts/" + file);
        }
    }
    paths.emplace_back(std::string("/usr/share/fonts/truetype/dotgothic16/") + kFontFiles[0]);
    paths.emplace_back(std::string("/usr/share/fonts/truetype/vlgothic/") + kFontFiles[1]);
    return paths;
}

bool GlyphSource::Load(const std::vector<std::string>& paths) {
    std::set<std::string> loadedNames;
    for (const std::string& path : paths) {
        // The same font found again (bundled and the system's) would only cost memory.
        const std::string name = std::filesystem::path(path).filename().string();
        if (loadedNames.count(name) != 0) {
            continue;
        }
        auto font = std::make_unique<Font>();
        font->mFile = MappedFile::Open(path, kMaxFontBytes);
        if (font->mFile == nullptr) {
            continue;
        }
        const unsigned char* data = font->mFile->Data();
        const int offset = stbtt_GetFontOffsetForIndex(data, 0);
        if (offset < 0 || stbtt_InitFont(&font->mInfo, data, offset) == 0) {
            continue;
        }
        mFonts.push_back(std::move(font));
        // Recorded only after success, so an unreadable file does not block a good one of the same
        // name later in the list. The set lasts for one call.
        loadedNames.insert(name);
    }
    return !mFonts.empty();
}

bool GlyphSource::HasGlyph(char32_t codePoint) const {
    for (const auto& font : mFonts) {
        if (stbtt_FindGlyphIndex(&font->mInfo, static_cast<int>(codePoint)) != 0) {
            return true;
        }
    }
    return false;
}

int GlyphSource::FindFont(char32_t codePoint) const {
    for (size_t i = 0; i < mFonts.size(); ++i) {
        // Index 0 is TrueType's missing-glyph shape, so it counts as not having the character.
        if (stbtt_FindGlyphIndex(&mFonts[i]->mInfo, static_cast<int>(codePoint)) != 0) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

float GlyphSource::Ascent(float pixelHeight) const {
    if (mFonts.empty()) {
        // Without fonts, a 20-pixel line gets a baseline at 16 and, from Advance, 10 pixels a
        // character.
        return pixelHeight * 0.8f;
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&mFonts[0]->mInfo, &ascent, &descent, &lineGap);
    // The scale makes ascent minus descent equal pixelHeight: with ascent 880 and descent -120, a
    // 20-pixel line scales by 0.02 and the baseline lies at 17.6. The first font is used for every
    // line, so characters from different fonts share one baseline.
    return static_cast<float>(ascent) * mFonts[0]->Scale(pixelHeight);
}

float GlyphSource::Advance(int font, char32_t codePoint, float pixelHeight) const {
    if (font < 0 || static_cast<size_t>(font) >= mFonts.size()) {
        return pixelHeight * 0.5f;
    }
    const Font& f = *mFonts[static_cast<size_t>(font)];
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&f.mInfo, static_cast<int>(codePoint), &advance, &bearing);
    return static_cast<float>(advance) * f.Scale(pixelHeight);
}

GlyphSource::Box GlyphSource::GetBox(int font, char32_t codePoint, float pixelHeight) const {
    Box box;
    if (font < 0 || static_cast<size_t>(font) >= mFonts.size()) {
        return box;
    }
    const Font& f = *mFonts[static_cast<size_t>(font)];
    const float scale = f.Scale(pixelHeight);
    stbtt_GetCodepointBitmapBox(&f.mInfo, static_cast<int>(codePoint), scale, scale, &box.mX0,
                                &box.mY0, &box.mX1, &box.mY1);
    return box;
}

GlyphSource::Bitmap GlyphSource::Rasterize(int font, char32_t codePoint, float pixelHeight) const {
    Bitmap bitmap;
    bitmap.mBox = GetBox(font, codePoint, pixelHeight);
    const int width = bitmap.mBox.mX1 - bitmap.mBox.mX0;
    const int height = bitmap.mBox.mY1 - bitmap.mBox.mY0;
    // Covers glyphs without pixels, such as a space, and also a bad font index, for which GetBox
    // returns an empty box; the unchecked mFonts access below relies on this.
    if (width <= 0 || height <= 0) {
        bitmap.mBox = {};
        return bitmap;
    }
    const Font& f = *mFonts[static_cast<size_t>(font)];
    const float scale = f.Scale(pixelHeight);
    bitmap.mCoverage.resize(static_cast<size_t>(width * height));
    // The stride equals the width, so the coverage rows are packed without gaps.
    stbtt_MakeCodepointBitmap(&f.mInfo, bitmap.mCoverage.data(), width, height, width, scale, scale,
                              static_cast<int>(codePoint));
    return bitmap;
}

}  // namespace engine
