#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/SpriteAtlas.h"
#include "engine/gl/UiMeshBuilder.h"

using engine::Affine2;
using engine::UiDrawItem;
using engine::UiMeshBuilder;

namespace {

std::shared_ptr<const engine::Sprite> Picture(int w, int h, float border) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->mWidth = w;
    sprite->mHeight = h;
    sprite->mPixels.assign(static_cast<size_t>(w * h * 4), 255);
    std::fill(std::begin(sprite->mBorder), std::end(sprite->mBorder), border);
    return sprite;
}

// Builds quads without a GL context: the atlases only touch GL on upload.
class UiMeshBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { mGlyphs.Load(engine::GlyphSource::DefaultFontPaths()); }

    // A widget rect 200 x 100 at canvas scale 2, y flipped like the canvas map.
    UiDrawItem Item(const engine::UiImage* image, const engine::UiText* text = nullptr) {
        UiDrawItem item;
        item.mKind = image != nullptr ? UiDrawItem::Kind::IMAGE : UiDrawItem::Kind::TEXT;
        item.mImage = image;
        item.mText = text;
        item.mRect = {{0, 0}, {200, 100}};
        item.mToScreen = {2, 0, 0, -2, 10, 400};
        item.mPixelsPerUnit = 2.0f;
        item.mColor = image != nullptr ? image->mColor : text->mColor;
        return item;
    }

    void Build(const std::vector<UiDrawItem>& items) { mBuilder.Build(items); }

    float MaxX() const {
        float x = -1e9f;
        for (const auto& v : mBuilder.GetVertices()) {
            x = std::max(x, v.mPosition[0]);
        }
        return x;
    }

    size_t QuadCount() const { return mBuilder.GetIndices().size() / 6; }

    engine::GlyphSource mGlyphs;
    engine::GlyphAtlas mGlyphAtlas{256};
    engine::SpriteAtlas mSprites{256};
    UiMeshBuilder mBuilder{mGlyphs, mGlyphAtlas, mSprites};
};

TEST_F(UiMeshBuilderTest, QuadCornersAreTheRectangleThroughItsScreenMap) {
    engine::UiImage image;
    image.mColor = {1, 0, 0, 0.5f};
    Build({Item(&image)});
    ASSERT_EQ(QuadCount(), 1u);
    const auto& v = mBuilder.GetVertices();
    // The same map the hit test inverts: (0,0) -> (10,400), (200,100) -> (410,200).
    EXPECT_FLOAT_EQ(v[0].mPosition[0], 10.0f);
    EXPECT_FLOAT_EQ(v[0].mPosition[1], 400.0f);
    EXPECT_FLOAT_EQ(v[2].mPosition[0], 410.0f);
    EXPECT_FLOAT_EQ(v[2].mPosition[1], 200.0f);
    EXPECT_EQ(v[0].mColor[0], 255);
    EXPECT_EQ(v[0].mColor[3], 128);
}

TEST_F(UiMeshBuilderTest, FillCutsTheQuadAndItsTextureTogether) {
    engine::UiImage image;
    image.mSprite = Picture(8, 8, 0);
    image.mFill = engine::UiImage::Fill::HORIZONTAL;
    image.mFillAmount = 0.25f;
    Build({Item(&image)});
    ASSERT_EQ(QuadCount(), 1u);
    EXPECT_FLOAT_EQ(MaxX(), 10.0f + 2.0f * 50.0f);
    const auto& v = mBuilder.GetVertices();
    const float fullWidth = 8.0f / 256.0f;
    EXPECT_NEAR(v[1].mUv[0] - v[0].mUv[0], fullWidth * 0.25f, 1e-6f);
    image.mFillAmount = 0.0f;
    Build({Item(&image)});
    EXPECT_EQ(QuadCount(), 0u);
}

TEST_F(UiMeshBuilderTest, NineSliceKeepsCornersAtBorderSize) {
    engine::UiImage image;
    image.mSprite = Picture(16, 16, 4);
    image.mType = engine::UiImage::Type::SLICED;
    image.mBorderScale = 2.0f;  // 8 units per border
    Build({Item(&image)});
    ASSERT_EQ(QuadCount(), 9u);
    const auto& v = mBuilder.GetVertices();
    // First patch: the bottom-left corner, 8 x 8 units = 16 x 16 pixels.
    EXPECT_FLOAT_EQ(v[1].mPosition[0] - v[0].mPosition[0], 16.0f);
    EXPECT_FLOAT_EQ(v[0].mPosition[1] - v[3].mPosition[1], 16.0f);
}

TEST_F(UiMeshBuilderTest, OneBatchUntilThePictureTextureChanges) {
    engine::UiImage a;
    a.mSprite = Picture(200, 200, 0);
    engine::UiImage b;
    b.mSprite = Picture(200, 200, 0);  // does not fit beside the first in a 256 page
    engine::UiImage solid;
    engine::UiText text;
    text.mText = "ＯＫ";
    Build({Item(&a), Item(&solid), Item(nullptr, &text), Item(&a), Item(&b), Item(&solid)});
    ASSERT_EQ(mBuilder.GetBatches().size(), 2u);
    EXPECT_EQ(mBuilder.GetBatches()[0].mPage, 0);
    EXPECT_EQ(mBuilder.GetBatches()[1].mPage, 1);
}

TEST_F(UiMeshBuilderTest, TextMakesAQuadPerVisibleCharacterAndShadowDoublesThem) {
    if (mGlyphs.GetFontCount() == 0) {
        GTEST_SKIP() << "no font";
    }
    engine::UiText text;
    text.mText = "ＹＥＳ 日本\nok";
    text.mFontSize = 20;
    Build({Item(nullptr, &text)});
    EXPECT_EQ(QuadCount(), 7u);
    text.mShadow = true;
    Build({Item(nullptr, &text)});
    EXPECT_EQ(QuadCount(), 14u);
    // Glyph corners land on whole pixels when the map is a plain scale.
    for (const auto& v : mBuilder.GetVertices()) {
        EXPECT_FLOAT_EQ(v.mPosition[0], std::round(v.mPosition[0]));
        EXPECT_FLOAT_EQ(v.mPosition[1], std::round(v.mPosition[1]));
    }
}

TEST_F(UiMeshBuilderTest, AnOutlineRimsTheTextEvenlyInDarkAndFadesWithIt) {
    if (mGlyphs.GetFontCount() == 0) {
        GTEST_SKIP() << "no font";
    }
    engine::UiText text;
    text.mText = "ＧＯ";
    text.mFontSize = 40;
    text.mColor = {1.0f, 1.0f, 1.0f, 0.5f};  // half way through a blink
    Build({Item(nullptr, &text)});
    ASSERT_EQ(QuadCount(), 2u);
    const auto bounds = [this](size_t firstQuad, size_t quads) {
        float box[4] = {1e9f, 1e9f, -1e9f, -1e9f};
        for (size_t v = firstQuad * 4; v < (firstQuad + quads) * 4; ++v) {
            const auto& p = mBuilder.GetVertices()[v].mPosition;
            box[0] = std::min(box[0], p[0]);
            box[1] = std::min(box[1], p[1]);
            box[2] = std::max(box[2], p[0]);
            box[3] = std::max(box[3], p[1]);
        }
        return std::array<float, 4>{box[0], box[1], box[2], box[3]};
    };
    const std::array<float, 4> plain = bounds(0, 2);
    text.mOutline = true;
    Build({Item(nullptr, &text)});
    ASSERT_EQ(QuadCount(), 18u);  // eight rims under the two letters
    const std::array<float, 4> rimmed = bounds(0, 18);
    const float rim = plain[0] - rimmed[0];
    EXPECT_GE(rim, 2.0f);
    EXPECT_FLOAT_EQ(plain[1] - rimmed[1], rim);
    EXPECT_FLOAT_EQ(rimmed[2] - plain[2], rim);
    EXPECT_FLOAT_EQ(rimmed[3] - plain[3], rim);
    const auto& vertices = mBuilder.GetVertices();
    for (size_t v = 0; v < 16 * 4; ++v) {
        EXPECT_EQ(vertices[v].mColor[0], 0);
        EXPECT_NEAR(vertices[v].mColor[3], 0.9f * 0.5f * 255.0f, 1.0f);
    }
    EXPECT_EQ(vertices[16 * 4].mColor[0], 255);  // the letters themselves on top
}

TEST_F(UiMeshBuilderTest, InvisibleItemsDrawNothing) {
    engine::UiImage image;
    image.mColor.a = 0.0f;
    engine::UiText empty;
    Build({Item(&image), Item(nullptr, &empty)});
    EXPECT_EQ(QuadCount(), 0u);
}

}  // namespace

namespace {

TEST(UiMeshBuilderAtlasTest, AFullGlyphAtlasStartsOverWithTheFrameItDraws) {
    engine::GlyphSource glyphs;
    if (!glyphs.Load(engine::GlyphSource::DefaultFontPaths())) {
        GTEST_SKIP() << "no font";
    }
    engine::GlyphAtlas atlas(64);  // room for about nine 20-pixel glyphs
    engine::SpriteAtlas sprites(64);
    UiMeshBuilder builder(glyphs, atlas, sprites);
    engine::UiText text;
    text.mFontSize = 20;
    UiDrawItem item;
    item.mKind = UiDrawItem::Kind::TEXT;
    item.mText = &text;
    item.mRect = {{0, 0}, {400, 100}};
    text.mText = "一二三四五六七八";
    builder.Build({item});
    EXPECT_EQ(builder.GetIndices().size(), 8u * 6u);
    // Other characters next frame: the atlas starts over rather than dropping them.
    text.mText = "山川田畑林森空海";
    builder.Build({item});
    EXPECT_EQ(builder.GetIndices().size(), 8u * 6u);
    // More than ever fits: as many as fit are drawn, nothing breaks.
    text.mText = "春夏秋冬東西南北上下左右前後内外";
    builder.Build({item});
    EXPECT_GT(builder.GetIndices().size(), 0u);
    EXPECT_LT(builder.GetIndices().size(), 16u * 6u);
}

}  // namespace
