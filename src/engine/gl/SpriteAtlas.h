#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ZeroedAllocator.h"
#include "engine/gl/GlFunctions.h"
#include "engine/gl/ShelfPacker.h"

namespace engine {

struct Sprite;

// Interface pictures and glyphs packed into a few large textures, so a
// screen of them draws in one or two calls with one texture read a pixel.
// Texels are kept with premultiplied alpha.
class SpriteAtlas {
public:
    // A block of texels reserved on a page.
    struct Block {
        int mPage = 0;
        int mX = 0;
        int mY = 0;
    };
    struct Entry {
        int mPage = 0;
        // Texture coordinates of the picture's top-left and bottom-right.
        float mU0 = 0.0f;
        float mV0 = 0.0f;
        float mU1 = 0.0f;
        float mV1 = 0.0f;
        // The picture with its padding on the page, in texels, and for each
        // of those texels how many equal ones start there along its row and
        // down its column.
        int mBlockX = 0;
        int mBlockY = 0;
        int mBlockWidth = 0;
        int mBlockHeight = 0;
        std::vector<uint16_t> mSameAlongRow;
        std::vector<uint16_t> mSameAlongColumn;
    };

    explicit SpriteAtlas(int pageSize = 1024, size_t maxPages = 4);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // False for an empty picture (or one short of pixels): nothing to place.
    static bool HasTexels(const std::shared_ptr<const Sprite>& sprite);
    // Null when the picture has no texels or the pages have no room left.
    const Entry* Get(const std::shared_ptr<const Sprite>& sprite);
    // Room for a block of clear texels; none when every page is full.
    std::optional<Block> Reserve(int width, int height);
    // Writes coverage as white at the block's top-left, one byte a texel.
    void PutCoverage(const Block& block, int width, int height, const uint8_t* coverage);
    // Starts over with empty pages: entries and blocks handed out before are void.
    void Clear();
    // The one texel value (its premultiplied RGBA bytes, as stored) filtering
    // reads for this range of texture coordinates, when all it may read are
    // equal: a quad of it needs no texture.
    std::optional<uint32_t> UniformTexel(const Entry& entry, float u0, float v0, float u1,
                                         float v1) const;
    // Whether the texels filtering reads for this range are equal along each
    // row (or down each column): the result then does not change that way.
    bool EqualAlongRows(const Entry& entry, float u0, float v0, float u1, float v1) const;
    bool EqualAlongColumns(const Entry& entry, float u0, float v0, float u1, float v1) const;
    // Consecutive texel rows (or columns) of one value, all equal, from a
    // range's first to its last. Its ends are texture coordinates along the
    // rows (v) or the columns (u).
    struct Band {
        float mFrom = 0.0f;
        float mTo = 0.0f;
        uint32_t mTexel = 0;
    };
    // The range read texel for texel (nearest filtering, nothing beyond it)
    // as bands of rows, or of columns, each row (column) one value; empty
    // when a row (column) holds two values or the bands would be more than
    // `maxBands`.
    std::vector<Band> BandsOf(const Entry& entry, float u0, float v0, float u1, float v1,
                              bool ofRows, size_t maxBands) const;
    void Upload();
    GLuint GetTexture(int page) const { return mPages[static_cast<size_t>(page)].mTexture; }
    size_t GetPageCount() const { return mPages.size(); }
    int GetPageSize(int page) const { return mPages[static_cast<size_t>(page)].mSize; }
    // Changes when the atlas starts over: entries handed out before are void.
    uint64_t GetGeneration() const { return mGeneration; }

private:
    struct Page {
        int mSize = 0;
        // RGBA; a new page is mostly empty, so its zeroes come untouched.
        std::vector<uint8_t, ZeroedAllocator<uint8_t>> mPixels;
        ShelfPacker mPacker{0};
        GLuint mTexture = 0;
        int mDirtyTop = 0;
        int mDirtyBottom = 0;
    };
    struct Cached {
        std::weak_ptr<const Sprite> mSprite;
        Entry mEntry;
    };

    Page& AddPage(int size);
    void Blit(Page& page, const Sprite& sprite, int x, int y);
    static uint32_t TexelAt(const Page& page, int x, int y);
    // The texels (of the entry's block) linear filtering reads for a range.
    struct Reach {
        int mLeft = 0;
        int mTop = 0;
        int mRight = 0;  // past the last
        int mBottom = 0;
    };
    std::optional<Reach> ReachOf(const Entry& entry, float u0, float v0, float u1, float v1) const;
    // The texels nearest filtering reads for a range: those whose centres it covers.
    std::optional<Reach> NearestReachOf(const Entry& entry, float u0, float v0, float u1,
                                        float v1) const;
    static std::optional<Reach> Within(const Entry& entry, Reach reach);
    static void CountRuns(const Page& page, Entry& entry);

    int mPageSize;
    size_t mMaxPages;
    std::vector<Page> mPages;
    std::unordered_map<const Sprite*, Cached> mCache;
    uint64_t mGeneration = 0;
};

}  // namespace engine
