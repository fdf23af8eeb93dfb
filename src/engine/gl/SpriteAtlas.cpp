#include "engine/gl/SpriteAtlas.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace engine {

namespace {
// Edge texels repeated around each picture so filtering never reaches a neighbour.
constexpr int kPadding = 2;
// Past this many pages the atlas starts over with the pictures still in use.
constexpr size_t kMaxPages = 4;
}  // namespace

SpriteAtlas::SpriteAtlas(int pageSize) : mPageSize(pageSize) {}

SpriteAtlas::~SpriteAtlas() {
    DropAll();
}

void SpriteAtlas::DropAll() {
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
    page.mPixels.assign(static_cast<size_t>(size * size * 4), 0);
    page.mPacker = ShelfPacker(size);
    page.mDirtyTop = 0;
    page.mDirtyBottom = size;
    mPages.push_back(std::move(page));
    return mPages.back();
}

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
                out[c] = static_cast<uint8_t>((in[c] * in[3] + 127) / 255);
            }
            out[3] = in[3];
        }
    }
    page.mDirtyTop = std::min(page.mDirtyTop, y);
    page.mDirtyBottom = std::max(page.mDirtyBottom, y + h);
}

const SpriteAtlas::Entry* SpriteAtlas::Get(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite || sprite->Empty() ||
        sprite->mPixels.size() <
            static_cast<size_t>(sprite->mWidth) * static_cast<size_t>(sprite->mHeight) * 4) {
        return nullptr;
    }
    if (auto it = mCache.find(sprite.get()); it != mCache.end()) {
        if (it->second.mSprite.lock() == sprite) {
            return &it->second.mEntry;
        }
        mCache.erase(it);  // a new picture where a freed one lived
    }
    const int w = sprite->mWidth + 2 * kPadding;
    const int h = sprite->mHeight + 2 * kPadding;
    Page* target = nullptr;
    std::optional<ShelfPacker::Spot> spot;
    for (Page& page : mPages) {
        if ((spot = page.mPacker.Insert(w, h))) {
            target = &page;
            break;
        }
    }
    if (target == nullptr) {
        if (mPages.size() >= kMaxPages) {
            DropAll();
        }
        target = &AddPage(std::max({mPageSize, w, h}));
        spot = target->mPacker.Insert(w, h);
    }
    Blit(*target, *sprite, spot->mX, spot->mY);
    const auto size = static_cast<float>(target->mSize);
    Entry entry;
    entry.mPage = static_cast<int>(target - mPages.data());
    entry.mU0 = static_cast<float>(spot->mX + kPadding) / size;
    entry.mV0 = static_cast<float>(spot->mY + kPadding) / size;
    entry.mU1 = static_cast<float>(spot->mX + kPadding + sprite->mWidth) / size;
    entry.mV1 = static_cast<float>(spot->mY + kPadding + sprite->mHeight) / size;
    return &mCache.insert_or_assign(sprite.get(), Cached{sprite, entry}).first->second.mEntry;
}

void SpriteAtlas::Upload() {
    for (Page& page : mPages) {
        if (page.mTexture == 0) {
            gl::GenTextures(1, &page.mTexture);
            gl::BindTexture(GL_TEXTURE_2D, page.mTexture);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.mSize, page.mSize, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, page.mPixels.data());
        } else if (page.mDirtyBottom > page.mDirtyTop) {
            gl::BindTexture(GL_TEXTURE_2D, page.mTexture);
            gl::TexSubImage2D(
                GL_TEXTURE_2D, 0, 0, page.mDirtyTop, page.mSize, page.mDirtyBottom - page.mDirtyTop,
                GL_RGBA, GL_UNSIGNED_BYTE,
                page.mPixels.data() + static_cast<size_t>(page.mDirtyTop * page.mSize * 4));
        }
        page.mDirtyTop = page.mSize;
        page.mDirtyBottom = 0;
    }
}

}  // namespace engine
