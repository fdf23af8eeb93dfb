/*
 * Caches rasterised glyphs by font, character and pixel height. A miss rasterises the glyph,
 * reserves a padded block on the shared pages and stores its texture coordinates; a returned
 * pointer holds until the entries are cleared.
 */
#include "engine/gl/GlyphAtlas.h"

namespace engine {

namespace {
// Clear texels around each glyph, so filtering at its edge never reads a neighbour.
constexpr int kPadding = 1;

uint64_t Key(int font, char32_t codePoint, int pixelHeight) {
    // Code points need 21 bits, so they stay below bit 24; the height must stay under 65536 to
    // keep clear of the font. Font 1, height 16, 'A' gives 0x10010000041.
    return static_cast<uint64_t>(codePoint) | static_cast<uint64_t>(pixelHeight) << 24 |
           static_cast<uint64_t>(font) << 40;
}
}  // namespace

const GlyphAtlas::Entry* GlyphAtlas::Get(const GlyphSource& glyphs, int font, char32_t codePoint,
                                         int pixelHeight) {
    // A new generation means the old coordinates no longer apply, so every glyph is made afresh.
    if (mGeneration != mPages.GetGeneration()) {
        mEntries.clear();
        mGeneration = mPages.GetGeneration();
    }
    const uint64_t key = Key(font, codePoint, pixelHeight);
    if (auto it = mEntries.find(key); it != mEntries.end()) {
        return &it->second;
    }
    const GlyphSource::Bitmap bitmap =
        glyphs.Rasterize(font, codePoint, static_cast<float>(pixelHeight));
    Entry entry;
    entry.mBox = bitmap.mBox;
    const int width = bitmap.mBox.mX1 - bitmap.mBox.mX0;
    const int height = bitmap.mBox.mY1 - bitmap.mBox.mY0;
    if (width > 0 && height > 0) {
        const auto block = mPages.Reserve(width + 2 * kPadding, height + 2 * kPadding);
        if (!block) {
            // Not cached, so the next call tries again.
            return nullptr;
        }
        const SpriteAtlas::Block at{block->mPage, block->mX + kPadding, block->mY + kPadding};
        mPages.PutCoverage(at, width, height, bitmap.mCoverage.data());
        const auto size = static_cast<float>(mPages.GetPageSize(at.mPage));
        entry.mPage = at.mPage;
        entry.mU0 = static_cast<float>(at.mX) / size;
        entry.mV0 = static_cast<float>(at.mY) / size;
        entry.mU1 = static_cast<float>(at.mX + width) / size;
        entry.mV1 = static_cast<float>(at.mY + height) / size;
    }
    return &mEntries.emplace(key, entry).first->second;
}

}  // namespace engine
