/*
 * Packs pictures and glyph coverage into square pages of premultiplied RGBA in memory, and copies
 * what changed to GL textures when Upload runs. Get and PutCoverage write into room that Reserve
 * finds, and both widen the page's range of dirty rows, which Upload sends and then empties. For a
 * picture, Get also records how far equal texels run right and down, so that later questions about
 * a range of texture coordinates need one lookup a row or column instead of a scan of the texels.
 */
#include "engine/gl/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Sprite.h"

namespace engine {

namespace {
// Edge texels repeated around each picture so filtering never reaches a neighbour.
constexpr int kPadding = 2;
// Texture coordinates (in texels) this close to a texel's edge are on it.
constexpr float kOnTexelEdge = 1e-3f;
}  // namespace

SpriteAtlas::SpriteAtlas(int pageSize, size_t maxPages)
    : mPageSize(pageSize), mMaxPages(maxPages) {}

SpriteAtlas::~SpriteAtlas() {
    Clear();
}

// Deletes the textures of uploaded pages, so once Upload has run it needs the GL context current,
// also when called from the destructor. The generation goes up even if there were no pages.
void SpriteAtlas::Clear() {
    for (Page& page : mPages) {
        if (page.mTexture != 0) {
            gl::DeleteTextures(1, &page.mTexture);
        }
    }
    mPages.clear();
    mCache.clear();
    ++mGeneration;
}

SpriteAtlas::Page& SpriteAtlas::AddPage(int size) {
    Page page;
    page.mSize = size;
    page.mPixels.resize(static_cast<size_t>(size * size * 4));
    page.mPacker = ShelfPacker(size);
    page.mDirtyTop = 0;
    page.mDirtyBottom = size;
    mPages.push_back(std::move(page));
    return mPages.back();
}

// x and y are the corner of the padded block, not of the picture. Clamping the source position
// repeats the nearest edge texel: for a picture 10 wide, columns 0 and 1 read texel 0, columns 2
// to 11 read texels 0 to 9, and columns 12 and 13 read texel 9.
void SpriteAtlas::Blit(Page& page, const Sprite& sprite, int x, int y) {
    const int w = sprite.mWidth + 2 * kPadding;
    const int h = sprite.mHeight + 2 * kPadding;
    for (int row = 0; row < h; ++row) {
        const int sy = std::clamp(row - kPadding, 0, sprite.mHeight - 1);
        for (int col = 0; col < w; ++col) {
            const int sx = std::clamp(col - kPadding, 0, sprite.mWidth - 1);
            const auto from = static_cast<size_t>((sy * sprite.mWidth + sx) * 4);
            const auto to = static_cast<size_t>(((y + row) * page.mSize + x + col) * 4);
            // Premultiplied, so filtering towards a clear texel fades instead of darkening.
            const uint8_t* in = &sprite.mPixels[from];
            uint8_t* out = &page.mPixels[to];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to nearest: 200 at alpha 128 is 25600, and 25727 / 255 gives
                // 100.
                out[c] = static_cast<uint8_t>((in[c] * in[3] + 127) / 255);
            }
            out[3] = in[3];
        }
    }
    page.mDirtyTop = std::min(page.mDirtyTop, y);
    page.mDirtyBottom = std::max(page.mDirtyBottom, y + h);
}

bool SpriteAtlas::HasTexels(const std::shared_ptr<const Sprite>& sprite) {
    return sprite && !sprite->Empty() &&
           sprite->mPixels.size() >=
               static_cast<size_t>(sprite->mWidth) * static_cast<size_t>(sprite->mHeight) * 4;
}

// Returns the page as an index, because adding a page may move the others in memory.
std::optional<SpriteAtlas::Block> SpriteAtlas::Reserve(int width, int height) {
    for (Page& page : mPages) {
        if (const auto spot = page.mPacker.Insert(width, height)) {
            return Block{static_cast<int>(&page - mPages.data()), spot->mX, spot->mY};
        }
    }
    if (mPages.size() >= mMaxPages) {
        return std::nullopt;
    }
    // A block larger than mPageSize gets a page to fit: with pages of 1024, a block of 1500 x 40
    // opens one of 1500 x 1500. It counts towards mMaxPages like the rest.
    Page& page = AddPage(std::max({mPageSize, width, height}));
    const auto spot = page.mPacker.Insert(width, height);
    return Block{static_cast<int>(mPages.size() - 1), spot->mX, spot->mY};
}

// The coverage is height rows of width bytes with no gaps between them. The size may be less than
// the block's, whose other texels then stay as they were, but must not exceed it.
void SpriteAtlas::PutCoverage(const Block& block, int width, int height, const uint8_t* coverage) {
    Page& page = mPages[static_cast<size_t>(block.mPage)];
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // White premultiplied by its coverage.
            const uint8_t c = coverage[row * width + col];
            uint8_t* out = &page.mPixels[static_cast<size_t>(
                ((block.mY + row) * page.mSize + block.mX + col) * 4)];
            std::fill_n(out, 4, c);
        }
    }
    page.mDirtyTop = std::min(page.mDirtyTop, block.mY);
    page.mDirtyBottom = std::max(page.mDirtyBottom, block.mY + height);
}

// Pixels are copied on the first request only, so later changes to the same Sprite do not show
// until after Clear. The pointer returned survives the adding of other pictures, as unordered_map
// does not move its elements.
const SpriteAtlas::Entry* SpriteAtlas::Get(const std::shared_ptr<const Sprite>& sprite) {
    if (!HasTexels(sprite)) {
        return nullptr;
    }
    if (auto it = mCache.find(sprite.get()); it != mCache.end()) {
        // The key is a bare address, which a new Sprite may get once an old one is freed. The weak
        // pointer tells them apart, as it no longer locks when its own Sprite is gone. The old
        // block's room on the page is not given back before Clear.
        if (it->second.mSprite.lock() == sprite) {
            return &it->second.mEntry;
        }
        mCache.erase(it);  // a new picture where a freed one lived
    }
    const int w = sprite->mWidth + 2 * kPadding;
    const int h = sprite->mHeight + 2 * kPadding;
    const std::optional<Block> block = Reserve(w, h);
    if (!block) {
        return nullptr;
    }
    // Taken after Reserve, which may add a page and so move the others.
    Page& target = mPages[static_cast<size_t>(block->mPage)];
    Blit(target, *sprite, block->mX, block->mY);
    const auto size = static_cast<float>(target.mSize);
    Entry entry;
    entry.mPage = block->mPage;
    // The coordinates leave the padding out: a picture 10 wide in a block at x 100 of a 1024 page
    // runs from 102 / 1024 to 112 / 1024.
    entry.mU0 = static_cast<float>(block->mX + kPadding) / size;
    entry.mV0 = static_cast<float>(block->mY + kPadding) / size;
    entry.mU1 = static_cast<float>(block->mX + kPadding + sprite->mWidth) / size;
    entry.mV1 = static_cast<float>(block->mY + kPadding + sprite->mHeight) / size;
    entry.mBlockX = block->mX;
    entry.mBlockY = block->mY;
    entry.mBlockWidth = w;
    entry.mBlockHeight = h;
    // Reads the texels back from the page, so it must follow Blit.
    CountRuns(target, entry);
    return &mCache.insert_or_assign(sprite.get(), Cached{sprite, entry}).first->second.mEntry;
}

// memcpy reads the four bytes whatever their alignment. The value is compared or copied on as
// bytes, so the machine's byte order does not matter.
uint32_t SpriteAtlas::TexelAt(const Page& page, int x, int y) {
    uint32_t texel = 0;
    std::memcpy(&texel, &page.mPixels[static_cast<size_t>((y * page.mSize + x) * 4)], 4);
    return texel;
}

// Walks back from the bottom-right corner, so the counts of the right and lower neighbours are
// ready when a texel adds one to them. A row of values A A A B gets 3 2 1 1. Runs end at the
// block's edge, as the texels beyond belong to other blocks.
void SpriteAtlas::CountRuns(const Page& page, Entry& entry) {
    const auto width = static_cast<size_t>(entry.mBlockWidth);
    const size_t count = width * static_cast<size_t>(entry.mBlockHeight);
    entry.mSameAlongRow.assign(count, 1);
    entry.mSameAlongColumn.assign(count, 1);
    const auto at = [width](int col, int row) {
        return static_cast<size_t>(row) * width + static_cast<size_t>(col);
    };
    for (int row = entry.mBlockHeight - 1; row >= 0; --row) {
        const int y = entry.mBlockY + row;
        for (int col = entry.mBlockWidth - 1; col >= 0; --col) {
            const int x = entry.mBlockX + col;
            const uint32_t texel = TexelAt(page, x, y);
            if (col + 1 < entry.mBlockWidth && texel == TexelAt(page, x + 1, y)) {
                // Stops at 65535, since one more would wrap the 16-bit count to 0.
                entry.mSameAlongRow[at(col, row)] = static_cast<uint16_t>(
                    std::min(entry.mSameAlongRow[at(col + 1, row)] + 1, 0xffff));
            }
            if (row + 1 < entry.mBlockHeight && texel == TexelAt(page, x, y + 1)) {
                entry.mSameAlongColumn[at(col, row)] = static_cast<uint16_t>(
                    std::min(entry.mSameAlongColumn[at(col, row + 1)] + 1, 0xffff));
            }
        }
    }
}

// Gives texel bounds relative to the block. A picture 10 wide starts at texel 2 of its 14 wide
// block, so its full range of 2 to 12 becomes 1 to 13. The texel left over on each side takes up a
// rounding error that moves an end out by one.
std::optional<SpriteAtlas::Reach> SpriteAtlas::ReachOf(const Entry& entry, float u0, float v0,
                                                       float u1, float v1) const {
    const auto size = static_cast<float>(mPages[static_cast<size_t>(entry.mPage)].mSize);
    // Linear filtering reads up to one texel beyond the sampled range.
    Reach reach;
    reach.mLeft = static_cast<int>(std::floor(std::min(u0, u1) * size)) - 1 - entry.mBlockX;
    reach.mRight = static_cast<int>(std::ceil(std::max(u0, u1) * size)) + 1 - entry.mBlockX;
    reach.mTop = static_cast<int>(std::floor(std::min(v0, v1) * size)) - 1 - entry.mBlockY;
    reach.mBottom = static_cast<int>(std::ceil(std::max(v0, v1) * size)) + 1 - entry.mBlockY;
    return Within(entry, reach);
}

// The full range of a picture 10 wide gives 2 to 12 here, with no padding. Without the tolerance
// an end computed as 12.0001 would round up to 13 and take in a padding column.
std::optional<SpriteAtlas::Reach> SpriteAtlas::NearestReachOf(const Entry& entry, float u0,
                                                              float v0, float u1, float v1) const {
    const auto size = static_cast<float>(mPages[static_cast<size_t>(entry.mPage)].mSize);
    // Ends on a texel's edge (give or take rounding) do not reach the texel beyond.
    const auto first = [size](float a, float b) {
        return static_cast<int>(std::floor(std::min(a, b) * size + kOnTexelEdge));
    };
    const auto end = [size](float a, float b) {
        return static_cast<int>(std::ceil(std::max(a, b) * size - kOnTexelEdge));
    };
    return Within(entry, {first(u0, u1) - entry.mBlockX, first(v0, v1) - entry.mBlockY,
                          end(u0, u1) - entry.mBlockX, end(v0, v1) - entry.mBlockY});
}

// A range that leaves the block is refused, not trimmed, because the run counts say nothing about
// texels outside. Entries without counts and empty ranges are refused too, so callers may index
// the counts with the result.
std::optional<SpriteAtlas::Reach> SpriteAtlas::Within(const Entry& entry, Reach reach) {
    if (entry.mSameAlongRow.empty() || reach.mLeft < 0 || reach.mTop < 0 ||
        reach.mRight > entry.mBlockWidth || reach.mBottom > entry.mBlockHeight ||
        reach.mRight <= reach.mLeft || reach.mBottom <= reach.mTop) {
        return std::nullopt;
    }
    return reach;
}

// One lookup a row is enough: the run that starts at the range's left end must be at least as long
// as the range. Rows may differ from each other, and a refused range counts as not equal.
bool SpriteAtlas::EqualAlongRows(const Entry& entry, float u0, float v0, float u1, float v1) const {
    const std::optional<Reach> reach = ReachOf(entry, u0, v0, u1, v1);
    if (!reach) {
        return false;
    }
    const auto width = static_cast<size_t>(entry.mBlockWidth);
    for (int row = reach->mTop; row < reach->mBottom; ++row) {
        const size_t at = static_cast<size_t>(row) * width + static_cast<size_t>(reach->mLeft);
        if (entry.mSameAlongRow[at] < reach->mRight - reach->mLeft) {
            return false;
        }
    }
    return true;
}

bool SpriteAtlas::EqualAlongColumns(const Entry& entry, float u0, float v0, float u1,
                                    float v1) const {
    const std::optional<Reach> reach = ReachOf(entry, u0, v0, u1, v1);
    if (!reach) {
        return false;
    }
    const auto width = static_cast<size_t>(entry.mBlockWidth);
    for (int col = reach->mLeft; col < reach->mRight; ++col) {
        const size_t at = static_cast<size_t>(reach->mTop) * width + static_cast<size_t>(col);
        if (entry.mSameAlongColumn[at] < reach->mBottom - reach->mTop) {
            return false;
        }
    }
    return true;
}

std::optional<uint32_t> SpriteAtlas::UniformTexel(const Entry& entry, float u0, float v0, float u1,
                                                  float v1) const {
    const std::optional<Reach> reach = ReachOf(entry, u0, v0, u1, v1);
    if (!reach || !EqualAlongRows(entry, u0, v0, u1, v1)) {
        return std::nullopt;
    }
    const Page& page = mPages[static_cast<size_t>(entry.mPage)];
    const auto width = static_cast<size_t>(entry.mBlockWidth);
    const size_t at = static_cast<size_t>(reach->mTop) * width + static_cast<size_t>(reach->mLeft);
    // Rows of one value each: one value in all when the first column is too.
    if (entry.mSameAlongColumn[at] < reach->mBottom - reach->mTop) {
        return std::nullopt;
    }
    return TexelAt(page, entry.mBlockX + reach->mLeft, entry.mBlockY + reach->mTop);
}

// Bands come in rising order of texture coordinate. A range that leaves the block also gives an
// empty result, while success holds at least one band, so callers need only test for empty.
std::vector<SpriteAtlas::Band> SpriteAtlas::BandsOf(const Entry& entry, float u0, float v0,
                                                    float u1, float v1, bool ofRows,
                                                    size_t maxBands) const {
    const std::optional<Reach> reach = NearestReachOf(entry, u0, v0, u1, v1);
    if (!reach) {
        return {};
    }
    const Page& page = mPages[static_cast<size_t>(entry.mPage)];
    const auto width = static_cast<size_t>(entry.mBlockWidth);
    // Along the bands (a row's texels), and across them.
    const int length = ofRows ? reach->mRight - reach->mLeft : reach->mBottom - reach->mTop;
    const int first = ofRows ? reach->mTop : reach->mLeft;
    const int end = ofRows ? reach->mBottom : reach->mRight;
    const auto size = static_cast<float>(page.mSize);
    const int origin = ofRows ? entry.mBlockY : entry.mBlockX;
    std::vector<Band> bands;
    for (int line = first; line < end; ++line) {
        const int col = ofRows ? reach->mLeft : line;
        const int row = ofRows ? line : reach->mTop;
        const size_t at = static_cast<size_t>(row) * width + static_cast<size_t>(col);
        const uint16_t same = ofRows ? entry.mSameAlongRow[at] : entry.mSameAlongColumn[at];
        if (same < length) {
            return {};
        }
        const uint32_t texel = TexelAt(page, entry.mBlockX + col, entry.mBlockY + row);
        const float to = static_cast<float>(origin + line + 1) / size;
        // A line equal to the one before extends its band. Rows A A B from texel 12 of a 256 page
        // give A from 12 / 256 to 14 / 256 and B from 14 / 256 to 15 / 256; the shared end is the
        // same float in both.
        if (!bands.empty() && bands.back().mTexel == texel) {
            bands.back().mTo = to;
            continue;
        }
        if (bands.size() == maxBands) {
            return {};
        }
        bands.push_back({static_cast<float>(origin + line) / size, to, texel});
    }
    return bands;
}

// Needs a current GL context, and leaves the last page it sent bound to GL_TEXTURE_2D.
void SpriteAtlas::Upload() {
    for (Page& page : mPages) {
        if (page.mTexture == 0) {
            gl::GenTextures(1, &page.mTexture);
            gl::BindTexture(GL_TEXTURE_2D, page.mTexture);
            // The default minifying filter expects mipmaps, and without them the texture would be
            // incomplete.
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.mSize, page.mSize, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, page.mPixels.data());
        } else if (page.mDirtyBottom > page.mDirtyTop) {
            gl::BindTexture(GL_TEXTURE_2D, page.mTexture);
            // Full rows lie one after another in mPixels, so a pointer to the first dirty row is
            // enough; a narrower box would need a row length set as well.
            gl::TexSubImage2D(
                GL_TEXTURE_2D, 0, 0, page.mDirtyTop, page.mSize, page.mDirtyBottom - page.mDirtyTop,
                GL_RGBA, GL_UNSIGNED_BYTE,
                page.mPixels.data() + static_cast<size_t>(page.mDirtyTop * page.mSize * 4));
        }
        // An inverted range means nothing to send, and the next write's min and max replace it
        // with their own rows.
        page.mDirtyTop = page.mSize;
        page.mDirtyBottom = 0;
    }
}

}  // namespace engine
