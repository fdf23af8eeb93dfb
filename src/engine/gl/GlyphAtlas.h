#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/gl/GlyphSource.h"
#include "engine/gl/SpriteAtlas.h"

namespace engine {

// The glyphs drawn so far, rasterised on first use onto the interface
// pictures' pages as white with coverage for alpha, so text and pictures
// draw with one program reading one texture.
class GlyphAtlas {
public:
    struct Entry {
        int mPage = -1;  // none for a glyph without pixels
        // Texture coordinates of the glyph's top-left and bottom-right.
        float mU0 = 0.0f;
        float mV0 = 0.0f;
        float mU1 = 0.0f;
        float mV1 = 0.0f;
        GlyphSource::Box mBox;
    };

    explicit GlyphAtlas(SpriteAtlas& pages) : mPages(pages) {}

    // Null when the pages have no room left for it.
    const Entry* Get(const GlyphSource& glyphs, int font, char32_t codePoint, int pixelHeight);

private:
    SpriteAtlas& mPages;
    std::unordered_map<uint64_t, Entry> mEntries;
    uint64_t mGeneration = 0;  // of the pages the entries are on
};

}  // namespace engine
