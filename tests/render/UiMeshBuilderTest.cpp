#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <utility>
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
using engine::UiVertex;

namespace {

std::shared_ptr<const engine::Sprite> Picture(int w, int h, float border) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->mWidth = w;
    sprite->mHeight = h;
    sprite->mPixels.assign(static_cast<size_t>(w * h * 4), 255);
    std::fill(std::begin(sprite->mBorder), std::end(sprite->mBorder), border);
    return sprite;
}

// A picture whose texels differ from their neighbours, so no quad of it is plain.
std::shared_ptr<const engine::Sprite> Speckled(int w, int h, float border) {
    auto sprite = std::const_pointer_cast<engine::Sprite>(Picture(w, h, border));
    for (size_t i = 0; i < sprite->mPixels.size(); i += 4) {
        sprite->mPixels[i] = static_cast<uint8_t>(i / 4 % 2 == 0 ? 40 : 200);
    }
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
    engine::SpriteAtlas mSprites{256};
    engine::GlyphAtlas mGlyphAtlas{mSprites};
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

TEST_F(UiMeshBuilderTest, BatchesSplitWhereThePictureTextureChangesAndBetweenSolidAndTextured) {
    engine::UiImage a;
    a.mSprite = Speckled(200, 200, 0);
    engine::UiImage b;
    b.mSprite = Speckled(200, 200, 0);  // does not fit beside the first in a 256 page
    engine::UiImage solid;
    engine::UiText text;
    text.mText = "ＯＫ";
    Build({Item(&a), Item(&solid), Item(&solid), Item(nullptr, &text), Item(&a), Item(&b),
           Item(&solid)});
    std::vector<std::tuple<bool, int, bool>> batches;
    for (const UiMeshBuilder::Batch& batch : mBuilder.GetBatches()) {
        batches.emplace_back(batch.IsSolid(), batch.mPage, batch.mNearest);
    }
    // The text's glyphs are on the picture's page; drawn one texel a pixel,
    // unlike the scaled picture, they run apart for nearest filtering.
    const std::vector<std::tuple<bool, int, bool>> expected{{false, 0, false}, {true, -1, false},
                                                            {false, 0, true},  {false, 0, false},
                                                            {false, 1, false}, {true, -1, false}};
    EXPECT_EQ(batches, expected);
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

// A builder over fresh pages (no GL context: the pages only touch GL on upload).
struct FreshBuilder {
    engine::GlyphSource mGlyphs;
    engine::SpriteAtlas mSprites{256};
    engine::GlyphAtlas mGlyphAtlas{mSprites};
    UiMeshBuilder mBuilder{mGlyphs, mGlyphAtlas, mSprites};
};

// The image in white at a screen rectangle.
UiDrawItem PictureItem(const engine::UiImage& image, const engine::Rect2& rect) {
    UiDrawItem item;
    item.mImage = &image;
    item.mRect = rect;
    item.mColor = {1, 1, 1, 1};
    return item;
}

constexpr uint8_t kFrame[4] = {20, 30, 40, 255};
constexpr uint8_t kMiddle[4] = {200, 100, 50, 255};

// A 16 x 16 nine-slice picture (borders of 4): a dark frame `frameWidth`
// texels thick around a plain middle colour.
std::shared_ptr<const engine::Sprite> Framed(int frameWidth, const uint8_t (&middle)[4]) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->mWidth = 16;
    sprite->mHeight = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool frame = std::min({x, y, 15 - x, 15 - y}) < frameWidth;
            const uint8_t* rgba = frame ? kFrame : middle;
            sprite->mPixels.insert(sprite->mPixels.end(), rgba, rgba + 4);
        }
    }
    std::fill(std::begin(sprite->mBorder), std::end(sprite->mBorder), 4.0f);
    return sprite;
}

struct PlainQuadCase {
    const char* mName;
    std::shared_ptr<const engine::Sprite> mSprite;
    bool mSliced;
    float mFill;  // horizontal fill amount
    // Expected of the middle quad (the only one when not sliced).
    bool mSolid;
    std::vector<uint8_t> mTexel;
    bool mPlainCorner = false;
};

// Whether the quad's run is drawn without a texture.
bool IsSolidQuad(const UiMeshBuilder& builder, size_t quad) {
    const auto& indices = builder.GetIndices();
    for (const UiMeshBuilder::Batch& batch : builder.GetBatches()) {
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(batch.mFirstIndex);
        if (std::find(first, first + static_cast<std::ptrdiff_t>(batch.mIndexCount),
                      static_cast<uint32_t>(quad * 4)) !=
            first + static_cast<std::ptrdiff_t>(batch.mIndexCount)) {
            return batch.IsSolid();
        }
    }
    ADD_FAILURE() << "quad " << quad << " is in no run";
    return false;
}

class UiMeshBuilderPlainTest : public ::testing::TestWithParam<PlainQuadCase> {};

// A quad that can only ever read one texel value is drawn as a solid quad of
// it (no texture read); any quad whose filtering reaches another value keeps
// its picture.
TEST_P(UiMeshBuilderPlainTest, PlainQuadsDrawWithoutTheTexture) {
    const PlainQuadCase& c = GetParam();
    FreshBuilder fresh;
    UiMeshBuilder& builder = fresh.mBuilder;
    engine::UiImage image;
    image.mSprite = c.mSprite;
    image.mType = c.mSliced ? engine::UiImage::Type::SLICED : engine::UiImage::Type::SIMPLE;
    image.mFill = c.mFill < 1.0f ? engine::UiImage::Fill::HORIZONTAL : engine::UiImage::Fill::NONE;
    image.mFillAmount = c.mFill;
    builder.Build({PictureItem(image, {{0, 0}, {200, 100}})});
    const auto& v = builder.GetVertices();
    ASSERT_GE(v.size(), c.mSliced ? 36u : 4u);
    // Sliced, the middle is the one quad over the centre (the bottom-left corner comes first).
    size_t middle = 0;
    while (c.mSliced && middle < v.size() &&
           !(v[middle].mPosition[0] < 100 && v[middle + 2].mPosition[0] > 100 &&
             v[middle].mPosition[1] < 50 && v[middle + 2].mPosition[1] > 50)) {
        middle += 4;
    }
    ASSERT_LT(middle, v.size());
    EXPECT_EQ(IsSolidQuad(builder, middle / 4), c.mSolid);
    if (c.mSolid) {
        EXPECT_EQ(std::vector<uint8_t>(v[middle].mTexel, v[middle].mTexel + 4), c.mTexel);
    }
    if (c.mSliced) {
        // A corner read texel for texel is solid only when it is all frame.
        EXPECT_EQ(IsSolidQuad(builder, 0), c.mPlainCorner);
    }
}

std::shared_ptr<const engine::Sprite> Plain(const uint8_t (&rgba)[4]) {
    return Framed(0, rgba);
}

constexpr uint8_t kHalfClear[4] = {200, 100, 50, 128};

INSTANTIATE_TEST_SUITE_P(
    Quads, UiMeshBuilderPlainTest,
    ::testing::Values(
        PlainQuadCase{"PlainPicture", Plain(kMiddle), false, 1.0f, true, {200, 100, 50, 255}},
        // Texels are stored premultiplied.
        PlainQuadCase{"HalfClearPicture", Plain(kHalfClear), false, 1.0f, true, {100, 50, 25, 128}},
        PlainQuadCase{"CutPlainBar", Plain(kMiddle), false, 0.3f, true, {200, 100, 50, 255}},
        PlainQuadCase{"SpeckledPicture", Speckled(16, 16, 0), false, 1.0f, false, {}},
        // The middle's filtering reaches one texel into the border: plain there too.
        PlainQuadCase{"MiddleOneTexelFromTheFrame",
                      Framed(3, kMiddle),
                      true,
                      1.0f,
                      true,
                      {200, 100, 50, 255}},
        // The frame starts right at the border line: the middle's edge pixels blend it in.
        PlainQuadCase{
            "MiddleRightAgainstTheFrame", Framed(4, kMiddle), true, 1.0f, false, {}, true}),
    [](const ::testing::TestParamInfo<PlainQuadCase>& info) { return info.param.mName; });

// Quads that cover nothing of the run before them join the run of their kind
// before that; a quad over that run keeps the drawing order with a new one.
TEST(UiMeshBuilderRunTest, QuadsBesideTheLastRunJoinTheRunBeforeIt) {
    FreshBuilder fresh;
    UiMeshBuilder& builder = fresh.mBuilder;
    engine::UiImage panel;
    panel.mSprite = Framed(3, kMiddle);
    panel.mType = engine::UiImage::Type::SLICED;
    engine::UiImage mark;
    mark.mSprite = Speckled(4, 4, 0);
    const UiDrawItem item = PictureItem(panel, {{0, 0}, {200, 100}});
    // On the panel's plain middle, one texel a pixel like the frame.
    const UiDrawItem over = PictureItem(mark, {{50, 30}, {54, 34}});
    const UiDrawItem beside = PictureItem(mark, {{300, 30}, {304, 34}});  // off the panel
    const auto runs = [&builder] {
        std::vector<std::pair<bool, size_t>> out;
        for (const UiMeshBuilder::Batch& batch : builder.GetBatches()) {
            out.emplace_back(batch.IsSolid(), batch.mIndexCount / 6);
        }
        return out;
    };
    // The frame's four corners before and after its edges (a line and the
    // fill each) and middle: one run of each kind.
    builder.Build({item});
    EXPECT_EQ(runs(), (std::vector<std::pair<bool, size_t>>{{false, 4}, {true, 9}}));
    builder.Build({item, beside});
    EXPECT_EQ(runs(), (std::vector<std::pair<bool, size_t>>{{false, 5}, {true, 9}}));
    builder.Build({item, over});
    EXPECT_EQ(runs(), (std::vector<std::pair<bool, size_t>>{{false, 4}, {true, 9}, {false, 1}}));
}

TEST(UiMeshBuilderAtlasTest, AFullGlyphAtlasStartsOverWithTheFrameItDraws) {
    engine::GlyphSource glyphs;
    if (!glyphs.Load(engine::GlyphSource::DefaultFontPaths())) {
        GTEST_SKIP() << "no font";
    }
    engine::SpriteAtlas sprites(64, 1);  // room for about nine 20-pixel glyphs
    engine::GlyphAtlas atlas(sprites);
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

namespace {

// Pictures and glyphs share the pages: a frame that needs more room than
// they have draws what fits, and every run reads a page that exists.
TEST(UiMeshBuilderAtlasTest, AFrameTooBigForThePagesDrawsWhatFitsOnPagesThatExist) {
    engine::GlyphSource glyphs;
    if (!glyphs.Load(engine::GlyphSource::DefaultFontPaths())) {
        GTEST_SKIP() << "no font";
    }
    engine::SpriteAtlas sprites(64, 2);
    engine::GlyphAtlas atlas(sprites);
    UiMeshBuilder builder(glyphs, atlas, sprites);
    engine::UiImage picture;
    picture.mSprite = Speckled(40, 40, 0);
    engine::UiText text;
    text.mFontSize = 20;
    text.mText = "春夏秋冬東西南北上下左右前後内外一二三四五六七八山川田畑林森空海";
    const UiDrawItem image = PictureItem(picture, {{0, 0}, {40, 40}});
    UiDrawItem words;
    words.mKind = UiDrawItem::Kind::TEXT;
    words.mText = &text;
    words.mRect = {{0, 100}, {400, 200}};
    for (int frame = 0; frame < 2; ++frame) {
        builder.Build({image, words});
        ASSERT_FALSE(builder.GetBatches().empty());
        EXPECT_EQ(builder.GetBatches()[0].mPage, 0) << "the picture came first and has its room";
        size_t quads = 0;
        for (const UiMeshBuilder::Batch& batch : builder.GetBatches()) {
            EXPECT_LT(batch.mPage, static_cast<int>(sprites.GetPageCount()));
            quads += batch.mIndexCount / 6;
        }
        EXPECT_GT(quads, 1u);
        EXPECT_LT(quads, 33u);
    }
}

}  // namespace

namespace {

// Rows of one colour each, every row another.
std::shared_ptr<const engine::Sprite> Striped(int w, int h) {
    auto sprite = std::const_pointer_cast<engine::Sprite>(Picture(w, h, 0));
    for (size_t i = 0; i < sprite->mPixels.size(); i += 4) {
        sprite->mPixels[i] = static_cast<uint8_t>(i / 4 / static_cast<size_t>(w) * 30);
    }
    return sprite;
}

struct WholeTexelCase {
    const char* mName;
    std::shared_ptr<const engine::Sprite> mSprite;
    engine::Rect2 mRect;  // screen pixels
    bool mNearest;
};

class UiMeshBuilderWholeTexelTest : public ::testing::TestWithParam<WholeTexelCase> {};

// Nearest filtering only where it reads what linear filtering would.
TEST_P(UiMeshBuilderWholeTexelTest, QuadsThatReadWholeTexelsRunForNearestFiltering) {
    const WholeTexelCase& c = GetParam();
    FreshBuilder fresh;
    UiMeshBuilder& builder = fresh.mBuilder;
    engine::UiImage image;
    image.mSprite = c.mSprite;
    builder.Build({PictureItem(image, c.mRect)});
    ASSERT_EQ(builder.GetBatches().size(), 1u);
    EXPECT_FALSE(builder.GetBatches()[0].IsSolid());
    EXPECT_EQ(builder.GetBatches()[0].mNearest, c.mNearest);
}

INSTANTIATE_TEST_SUITE_P(
    Quads, UiMeshBuilderWholeTexelTest,
    ::testing::Values(
        WholeTexelCase{"OneTexelAPixel", Speckled(8, 8, 0), {{10, 20}, {18, 28}}, true},
        WholeTexelCase{"Scaled", Speckled(8, 8, 0), {{10, 20}, {26, 36}}, false},
        WholeTexelCase{"HalfAPixelOff", Speckled(8, 8, 0), {{10.5f, 20}, {18.5f, 28}}, false},
        // Each row one colour: stretching along the rows reads equal texels.
        WholeTexelCase{"StretchedAlongEqualTexels", Striped(8, 8), {{10, 20}, {50, 28}}, true},
        WholeTexelCase{"StretchedAcrossStripes", Striped(8, 8), {{10, 20}, {18, 60}}, false}),
    [](const ::testing::TestParamInfo<WholeTexelCase>& info) { return info.param.mName; });

}  // namespace

namespace {

// A 16 x 16 nine-slice picture (borders of 4) in rings: the border's four
// texels from the outside in, then the middle colour.
std::shared_ptr<const engine::Sprite> Ringed(const std::array<const uint8_t*, 4>& border) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->mWidth = 16;
    sprite->mHeight = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int ring = std::min({x, y, 15 - x, 15 - y});
            const uint8_t* rgba = ring < 4 ? border[static_cast<size_t>(ring)] : kMiddle;
            sprite->mPixels.insert(sprite->mPixels.end(), rgba, rgba + 4);
        }
    }
    std::fill(std::begin(sprite->mBorder), std::end(sprite->mBorder), 4.0f);
    return sprite;
}

// A solid quad: its screen box and the texel it multiplies by.
struct SolidQuad {
    float mX0, mY0, mX1, mY1;
    std::vector<uint8_t> mTexel;
    bool operator==(const SolidQuad&) const = default;
};

std::vector<SolidQuad> SolidQuadsWithin(const UiMeshBuilder& builder, const engine::Rect2& box) {
    std::vector<SolidQuad> out;
    const auto& v = builder.GetVertices();
    for (size_t q = 0; q * 4 < v.size(); ++q) {
        const UiVertex& a = v[q * 4];
        const UiVertex& c = v[q * 4 + 2];
        const SolidQuad quad{std::min(a.mPosition[0], c.mPosition[0]),
                             std::min(a.mPosition[1], c.mPosition[1]),
                             std::max(a.mPosition[0], c.mPosition[0]),
                             std::max(a.mPosition[1], c.mPosition[1]),
                             {a.mTexel, a.mTexel + 4}};
        if (quad.mX0 >= box.mMin.x && quad.mY0 >= box.mMin.y && quad.mX1 <= box.mMax.x &&
            quad.mY1 <= box.mMax.y && IsSolidQuad(builder, q)) {
            out.push_back(quad);
        }
    }
    std::sort(out.begin(), out.end(), [](const SolidQuad& l, const SolidQuad& r) {
        return std::tie(l.mX0, l.mY0) < std::tie(r.mX0, r.mY0);
    });
    return out;
}

constexpr uint8_t kLine[4] = {240, 230, 200, 255};

struct BandCase {
    const char* mName;
    std::array<const uint8_t*, 4> mBorder;
    float mScale;
    // Of the bottom edge, from the outside in: each band's thickness in
    // pixels and colour; none when the edge keeps its texture.
    std::vector<std::pair<float, const uint8_t*>> mBands;
};

class UiMeshBuilderBandTest : public ::testing::TestWithParam<BandCase> {};

// A frame's edge read texel for texel, a few runs of equal rows, draws as a
// solid quad a run, each exactly over its rows of texels; the left edge
// likewise by its columns.
TEST_P(UiMeshBuilderBandTest, EdgesOfEqualRowsDrawAsASolidQuadARun) {
    const BandCase& c = GetParam();
    FreshBuilder fresh;
    UiMeshBuilder& builder = fresh.mBuilder;
    engine::UiImage panel;
    panel.mSprite = Ringed(c.mBorder);
    panel.mType = engine::UiImage::Type::SLICED;
    UiDrawItem item = PictureItem(panel, {{0, 0}, {200, 100}});
    item.mToScreen = {c.mScale, 0, 0, c.mScale, 0, 0};
    builder.Build({item});
    const float border = 4 * c.mScale;
    const float width = 200 * c.mScale;
    const float height = 100 * c.mScale;
    std::vector<SolidQuad> bottom;
    std::vector<SolidQuad> left;
    float at = 0;
    for (const auto& [thickness, rgba] : c.mBands) {
        const std::vector<uint8_t> texel(rgba, rgba + 4);
        bottom.push_back({border, at, width - border, at + thickness, texel});
        left.push_back({at, border, at + thickness, height - border, texel});
        at += thickness;
    }
    EXPECT_EQ(SolidQuadsWithin(builder, {{border, 0}, {width - border, border}}), bottom);
    EXPECT_EQ(SolidQuadsWithin(builder, {{0, border}, {border, height - border}}), left);
    // The corners keep their texture; the bands leave nothing out.
    size_t textured = 0;
    for (const UiMeshBuilder::Batch& batch : builder.GetBatches()) {
        textured += batch.IsSolid() ? 0 : batch.mIndexCount / 6;
    }
    EXPECT_EQ(textured, c.mBands.empty() ? 8u : 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, UiMeshBuilderBandTest,
    ::testing::Values(
        BandCase{"LineThenFill", {kLine, kLine, kLine, kMiddle}, 1, {{3, kLine}, {1, kMiddle}}},
        BandCase{"ThreeRuns",
                 {kFrame, kLine, kLine, kMiddle},
                 1,
                 {{1, kFrame}, {2, kLine}, {1, kMiddle}}},
        // Thin runs cost more apart than one textured quad.
        BandCase{"FourRunsKeepTheTexture", {kFrame, kLine, kFrame, kMiddle}, 1, {}},
        // Scaled up, filtering blends the rows: the texture stays.
        BandCase{"Scaled", {kLine, kLine, kLine, kMiddle}, 2, {}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.mName; });

}  // namespace
