#include "engine/gl/GlyphAtlas.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kPadding = 1;

uint64_t Key(int font, char32_t codePoint, int pixelHeight) {
    return static_cast<uint64_t>(codePoint) | static_cast<uint64_t>(pixelHeight) << 24 |
           static_cast<uint64_t>(font) << 40;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size)
    : mSize(size), mPixels(static_cast<size_t>(size * size), 0), mPacker(size), mDirtyTop(size) {}

GlyphAtlas::~GlyphAtlas() {
    if (mTexture != 0) {
        gl::DeleteTextures(1, &mTexture);
    }
}

const GlyphAtlas::Entry* GlyphAtlas::Get(const GlyphSource& glyphs, int font, char32_t codePoint,
                                         int pixelHeight) {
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
        const auto spot = mPacker.Insert(width + kPadding, height + kPadding);
        if (!spot) {
            return nullptr;
        }
        entry.mX = spot->mX;
        entry.mY = spot->mY;
        for (int row = 0; row < height; ++row) {
            std::copy_n(bitmap.mCoverage.begin() + row * width, width,
                        mPixels.begin() + (entry.mY + row) * mSize + entry.mX);
        }
        mDirtyTop = std::min(mDirtyTop, entry.mY);
        mDirtyBottom = std::max(mDirtyBottom, entry.mY + height);
    }
    return &mEntries.emplace(key, entry).first->second;
}

void GlyphAtlas::Clear() {
    mEntries.clear();
    mPacker.Clear();
    std::fill(mPixels.begin(), mPixels.end(), 0);
    mDirtyTop = 0;
    mDirtyBottom = mSize;
}

void GlyphAtlas::Upload() {
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (mTexture == 0) {
        gl::GenTextures(1, &mTexture);
        gl::BindTexture(GL_TEXTURE_2D, mTexture);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, mSize, mSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                       mPixels.data());
    } else if (mDirtyBottom > mDirtyTop) {
        gl::BindTexture(GL_TEXTURE_2D, mTexture);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, mDirtyTop, mSize, mDirtyBottom - mDirtyTop, GL_RED,
                          GL_UNSIGNED_BYTE,
                          mPixels.data() + static_cast<size_t>(mDirtyTop * mSize));
    }
    mDirtyTop = mSize;
    mDirtyBottom = 0;
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace engine
