#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/ShelfPacker.h"

namespace engine {

// One-channel texture of the glyphs drawn so far, rasterised on first use.
class GlyphAtlas {
public:
    struct Entry {
        int mX = 0;  // texels of the glyph's top-left
        int mY = 0;
        GlyphSource::Box mBox;
    };

    explicit GlyphAtlas(int size = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when the atlas has no room left for it.
    const Entry* Get(const GlyphSource& glyphs, int font, char32_t codePoint, int pixelHeight);
    void Clear();
    // Sends what changed to the texture (made on first use).
    void Upload();
    GLuint GetTexture() const { return mTexture; }
    int GetSize() const { return mSize; }

private:
    int mSize;
    std::vector<uint8_t> mPixels;
    ShelfPacker mPacker;
    std::unordered_map<uint64_t, Entry> mEntries;
    GLuint mTexture = 0;
    int mDirtyTop;
    int mDirtyBottom = 0;
};

}  // namespace engine
