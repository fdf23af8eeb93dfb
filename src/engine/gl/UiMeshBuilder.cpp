/*
 * Turns draw items, taken back to front, into vertices, indices and batches that each use one
 * texture page and one filter. Images and text become quads; AddQuad clips each and picks a way to
 * draw it, and Emit writes it into the batch BatchFor chooses. Quads whose texels are all equal,
 * or form a few even bands, carry the texel in their vertices and use page -1, which stands for no
 * texture. Each Build makes the mesh anew, while pictures and characters stay in the atlases
 * between calls.
 */
#include "engine/gl/UiMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/SpriteAtlas.h"
#include "engine/gl/TextLayout.h"

namespace engine {

namespace {

constexpr Rect2 kNoClip{{-1e30f, -1e30f}, {1e30f, 1e30f}};
// Pixels and texels this close count as on the grid.
constexpr float kOnGrid = 1e-3f;
// What a quad that reads no texture multiplies its colour by.
constexpr uint32_t kWhite = 0xffffffffu;
// More runs than this, thin ones, cost more drawn apart than as one textured
// quad (a software rasteriser shades blocks of 4 x 4 pixels).
constexpr size_t kMaxBands = 3;

bool IsWhole(float v) {
    return std::abs(v - std::round(v)) < kOnGrid;
}

// Rounds to nearest: 0.5 gives 127.5 + 0.5, so 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// True when the map only scales by the raster size and moves, so glyph
// texels can land exactly on screen pixels.
bool IsPixelAligned(const Affine2& m, float pixelsPerUnit) {
    // The sign is ignored, so a map that flips y still counts. At 2 pixels a unit, scales between
    // 1.98 and 2.02 pass.
    const auto isRasterScale = [pixelsPerUnit](float v) {
        return std::abs(std::abs(v) - pixelsPerUnit) < pixelsPerUnit * 0.01f;
    };
    return std::abs(m.b) < 1e-4f && std::abs(m.c) < 1e-4f && isRasterScale(m.a) &&
           isRasterScale(m.d);
}

}  // namespace

void UiMeshBuilder::Build(const std::vector<UiDrawItem>& items) {
    if (TryBuild(items)) {
        return;
    }
    // The pages filled up: start them afresh with only this frame's pictures
    // and characters (what still does not fit is left out).
    mSprites.Clear();
    // Replaces the first try's mesh, whose texture coordinates Clear has made void. The result is
    // not looked at, so a frame too big for the atlas does not loop.
    TryBuild(items);
}

// mBatches, mBatchIndices and mBatchBounds hold one element a batch at the same index, so they are
// cleared and grown together. Running out of room does not end the pass; later items are still
// added.
bool UiMeshBuilder::TryBuild(const std::vector<UiDrawItem>& items) {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mBatchIndices.clear();
    mBatchBounds.clear();
    mOutOfRoom = false;
    for (const UiDrawItem& item : items) {
        if (item.mColor.a <= 0.0f) {
            continue;
        }
        if (item.mKind == UiDrawItem::Kind::IMAGE && item.mImage != nullptr) {
            AddImage(item);
        } else if (item.mKind == UiDrawItem::Kind::TEXT && item.mText != nullptr) {
            AddText(item);
        }
    }
    // A batch can gain quads after later batches have begun, so indices are gathered apart and
    // joined here, where each batch gets one unbroken range of mIndices.
    for (size_t b = 0; b < mBatches.size(); ++b) {
        mBatches[b].mFirstIndex = mIndices.size();
        mBatches[b].mIndexCount = mBatchIndices[b].size();
        mIndices.insert(mIndices.end(), mBatchIndices[b].begin(), mBatchIndices[b].end());
    }
    return !mOutOfRoom;
}

void UiMeshBuilder::AddImage(const UiDrawItem& item) {
    const UiImage& image = *item.mImage;
    const Rect2& rect = item.mRect;
    Rect2 clip = rect;
    const float fill = std::clamp(image.mFillAmount, 0.0f, 1.0f);
    // Filling cuts the picture off instead of squeezing it: at 0.25 an image 200 wide keeps its
    // left 50 units and the left quarter of its texels. Vertical filling keeps the bottom.
    if (image.mFill == UiImage::Fill::HORIZONTAL) {
        clip.mMax.x = rect.mMin.x + rect.Width() * fill;
    } else if (image.mFill == UiImage::Fill::VERTICAL) {
        clip.mMax.y = rect.mMin.y + rect.Height() * fill;
    }
    if (image.mFill != UiImage::Fill::NONE && fill <= 0.0f) {
        return;
    }
    QuadStyle style;
    style.mColor = item.mColor;
    // Tested before Get, so that null from Get can only mean a full atlas. An empty picture taken
    // for that would make Build clear the pages and start over.
    if (!SpriteAtlas::HasTexels(image.mSprite)) {
        AddQuad(item.mToScreen, rect, {}, clip, style);
        return;
    }
    const SpriteAtlas::Entry* entry = mSprites.Get(image.mSprite);
    if (entry == nullptr) {
        mOutOfRoom = true;
        return;
    }
    style.mMode = Mode::PICTURE;
    style.mPage = entry->mPage;
    style.mPicture = entry;
    const Sprite& sprite = *image.mSprite;
    const float* border = sprite.mBorder;
    const bool sliced =
        image.mType == UiImage::Type::SLICED &&
        (border[0] > 0.0f || border[1] > 0.0f || border[2] > 0.0f || border[3] > 0.0f);
    if (!sliced) {
        // Texture v grows downwards and local y upwards, so the quad's bottom takes mV1.
        AddQuad(item.mToScreen, rect, {entry->mU0, entry->mU1, entry->mV1, entry->mV0}, clip,
                style);
        return;
    }
    // Nine patches: corners keep their size, edges and middle stretch.
    const float w = static_cast<float>(sprite.mWidth);
    const float h = static_cast<float>(sprite.mHeight);
    float left = border[0] * image.mBorderScale;
    float bottom = border[1] * image.mBorderScale;
    float right = border[2] * image.mBorderScale;
    float top = border[3] * image.mBorderScale;
    // Borders too wide for the rectangle shrink together: 30 and 10 in a width of 20 become 15 and
    // 5. The texture coordinates below do not change, so corners are drawn smaller, not cut.
    if (left + right > rect.Width() && left + right > 0.0f) {
        const float s = rect.Width() / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > rect.Height() && bottom + top > 0.0f) {
        const float s = rect.Height() / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const float xs[4] = {rect.mMin.x, rect.mMin.x + left, rect.mMax.x - right, rect.mMax.x};
    const float ys[4] = {rect.mMin.y, rect.mMin.y + bottom, rect.mMax.y - top, rect.mMax.y};
    // Borders come as left, bottom, right, top, in texels. A left border of 8 in a picture 32 wide
    // puts the first cut a quarter of the way from mU0 to mU1.
    const float us[4] = {entry->mU0, Lerp(entry->mU0, entry->mU1, border[0] / w),
                         Lerp(entry->mU0, entry->mU1, 1.0f - border[2] / w), entry->mU1};
    const float vs[4] = {entry->mV1, Lerp(entry->mV1, entry->mV0, border[1] / h),
                         Lerp(entry->mV1, entry->mV0, 1.0f - border[3] / h), entry->mV0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect2 patch{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            if (patch.Width() <= 0.0f || patch.Height() <= 0.0f) {
                continue;
            }
            AddQuad(item.mToScreen, patch, {us[col], us[col + 1], vs[row], vs[row + 1]}, clip,
                    style);
        }
    }
}

// Shadow, outline and text are added in that order, as later quads draw on top. With both effects
// a visible character makes ten quads: one, eight and one.
void UiMeshBuilder::AddText(const UiDrawItem& item) {
    const UiText& text = *item.mText;
    if (text.mText.empty() || item.mPixelsPerUnit <= 0.0f) {
        return;
    }
    const TextLayout::Style layout = TextLayout::StyleOf(text, item.mPixelsPerUnit);
    const int pixelHeight = static_cast<int>(layout.mPixelHeight);
    const std::vector<PlacedGlyph> glyphs =
        TextLayout::Place(mGlyphs, text.mText, item.mRect, layout);
    QuadStyle style;
    style.mMode = Mode::GLYPH;
    style.mSnap = IsPixelAligned(item.mToScreen, item.mPixelsPerUnit);
    if (text.mShadow) {
        QuadStyle shadow = style;
        // A whole number of screen pixels, so copies of snapped text stay on the pixel grid. A
        // height of 40 gives 3, and one of 4 gives the least, 1.
        const float offset = std::max(1.0f, std::round(static_cast<float>(pixelHeight) / 16.0f));
        shadow.mScreenOffset = {offset, offset};
        shadow.mColor = {0.0f, 0.0f, 0.0f, 0.8f * item.mColor.a};
        AddGlyphs(item, glyphs, pixelHeight, shadow);
    }
    if (text.mOutline) {
        QuadStyle rim = style;
        // A height of 42 gives 3 pixels; below 35 it stays at 2.
        const float width = std::max(2.0f, std::round(static_cast<float>(pixelHeight) / 14.0f));
        rim.mColor = {0.0f, 0.0f, 0.0f, 0.9f * item.mColor.a};
        for (const Vec2 way : {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0},
                               Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}}) {
            rim.mScreenOffset = {way.x * width, way.y * width};
            AddGlyphs(item, glyphs, pixelHeight, rim);
        }
    }
    style.mColor = item.mColor;
    AddGlyphs(item, glyphs, pixelHeight, style);
}

void UiMeshBuilder::AddGlyphs(const UiDrawItem& item, const std::vector<PlacedGlyph>& glyphs,
                              int pixelHeight, const QuadStyle& style) {
    const float unitsPerPixel = 1.0f / item.mPixelsPerUnit;
    QuadStyle onPage = style;
    for (const PlacedGlyph& glyph : glyphs) {
        const GlyphAtlas::Entry* entry =
            mGlyphAtlas.Get(mGlyphs, glyph.mFont, glyph.mCodePoint, pixelHeight);
        // Gives up the rest of this text; the flag makes Build clear the pages and try again.
        if (entry == nullptr) {
            mOutOfRoom = true;
            return;
        }
        const GlyphSource::Box& box = entry->mBox;
        const int w = box.mX1 - box.mX0;
        const int h = box.mY1 - box.mY0;
        if (w <= 0 || h <= 0) {
            continue;
        }
        // The box is in pixels from the pen with y down, the rectangle in units with y up, so mY1
        // gives the lower edge. At one pixel a unit, a box from -20 to 4 reaches from 4 below the
        // baseline to 20 above it.
        const Rect2 rect{{glyph.mPen.x + static_cast<float>(box.mX0) * unitsPerPixel,
                          glyph.mPen.y - static_cast<float>(box.mY1) * unitsPerPixel},
                         {glyph.mPen.x + static_cast<float>(box.mX1) * unitsPerPixel,
                          glyph.mPen.y - static_cast<float>(box.mY0) * unitsPerPixel}};
        onPage.mPage = entry->mPage;
        AddQuad(item.mToScreen, rect, {entry->mU0, entry->mU1, entry->mV1, entry->mV0}, kNoClip,
                onPage);
    }
}

void UiMeshBuilder::AddQuad(const Affine2& map, Rect2 rect, UvRect uv, const Rect2& clip,
                            const QuadStyle& style) {
    const Rect2 cut{{std::max(rect.mMin.x, clip.mMin.x), std::max(rect.mMin.y, clip.mMin.y)},
                    {std::min(rect.mMax.x, clip.mMax.x), std::min(rect.mMax.y, clip.mMax.y)}};
    // Besides dropping what is clipped away, this keeps tx and ty from dividing by zero.
    if (cut.Width() <= 0.0f || cut.Height() <= 0.0f || rect.Width() <= 0.0f ||
        rect.Height() <= 0.0f) {
        return;
    }
    const auto tx = [&](float x) { return (x - rect.mMin.x) / rect.Width(); };
    const auto ty = [&](float y) { return (y - rect.mMin.y) / rect.Height(); };
    // The texture range is cut in proportion: a rectangle from 0 to 100 clipped at 25 keeps the
    // first quarter of its range.
    const UvRect cutUv{
        Lerp(uv.mLeft, uv.mRight, tx(cut.mMin.x)), Lerp(uv.mLeft, uv.mRight, tx(cut.mMax.x)),
        Lerp(uv.mBottom, uv.mTop, ty(cut.mMin.y)), Lerp(uv.mBottom, uv.mTop, ty(cut.mMax.y))};
    Placed quad{map, cut, cutUv, style.mScreenOffset};
    // Moves the whole quad so that its top-left corner falls on a whole pixel: one at 100.3 shifts
    // by -0.3. This has to come before ReadsWholeTexels, which looks at the final screen position.
    if (style.mSnap) {
        const Vec2 topLeft = map.Apply({cut.mMin.x, cut.mMax.y}) + quad.mOffset;
        quad.mOffset = quad.mOffset +
                       Vec2{std::round(topLeft.x) - topLeft.x, std::round(topLeft.y) - topLeft.y};
    }
    if (style.mMode == Mode::SOLID) {
        Emit(quad, -1, false, style.mColor, kWhite);
        return;
    }
    // With a single value there is no page to bind, so the quad can share a batch with solid ones.
    if (style.mMode == Mode::PICTURE) {
        if (const std::optional<uint32_t> uniform = mSprites.UniformTexel(
                *style.mPicture, cutUv.mLeft, cutUv.mTop, cutUv.mRight, cutUv.mBottom)) {
            Emit(quad, -1, false, style.mColor, *uniform);
            return;
        }
    }
    const bool nearest = ReadsWholeTexels(map, quad.ScreenBounds(), cutUv, style);
    // Bands reproduce nearest reads, so they are tried only where those match filtered ones.
    // Glyphs have no picture entry and stay textured.
    if (nearest && style.mMode == Mode::PICTURE && AddBands(quad, *style.mPicture, style.mColor)) {
        return;
    }
    Emit(quad, style.mPage, nearest, style.mColor, kWhite);
}

// A quad read texel for texel whose rows (or columns) are each one value, in
// few runs, draws as a solid quad a run: no texture read, the same pixels
// (the run's edges fall on texel edges, so on pixel edges).
bool UiMeshBuilder::AddBands(const Placed& quad, const SpriteAtlas::Entry& picture, Color color) {
    const UvRect& uv = quad.mUv;
    for (const bool ofRows : {true, false}) {
        const std::vector<SpriteAtlas::Band> bands =
            mSprites.BandsOf(picture, uv.mLeft, uv.mTop, uv.mRight, uv.mBottom, ofRows, kMaxBands);
        if (bands.empty()) {
            continue;
        }
        // Where a texture coordinate falls across the quad; the outer ends
        // are the quad's own edges.
        const float from = ofRows ? uv.mBottom : uv.mLeft;
        const float to = ofRows ? uv.mTop : uv.mRight;
        const float low = ofRows ? quad.mRect.mMin.y : quad.mRect.mMin.x;
        const float high = ofRows ? quad.mRect.mMax.y : quad.mRect.mMax.x;
        // Bands come in rising texture order, yet an upright picture has its largest v at the
        // bottom, so its first row band lies at the top. With y from 0 to 30 and v going from
        // texel 40 to texel 10, a first band that ends at texel 20 covers y 20 to 30.
        const bool rising = to > from;
        const auto across = [&](float t) { return Lerp(low, high, (t - from) / (to - from)); };
        for (size_t i = 0; i < bands.size(); ++i) {
            const float a = i == 0 ? (rising ? low : high) : across(bands[i].mFrom);
            const float b = i + 1 == bands.size() ? (rising ? high : low) : across(bands[i].mTo);
            // The part keeps the quad's whole texture range, which does not matter as page -1
            // reads none. Neighbouring parts compute their shared edge from the same float, so
            // they meet without a gap.
            Placed part = quad;
            (ofRows ? part.mRect.mMin.y : part.mRect.mMin.x) = std::min(a, b);
            (ofRows ? part.mRect.mMax.y : part.mRect.mMax.x) = std::max(a, b);
            Emit(part, -1, false, color, bands[i].mTexel);
        }
        return true;
    }
    return false;
}

// Starts inside out, so the first corner sets the bounds. All four are mapped because on a turned
// quad any of them can be the outermost.
Rect2 UiMeshBuilder::Placed::ScreenBounds() const {
    Rect2 bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec2& corner : Corners()) {
        const Vec2 p = mMap.Apply(corner) + mOffset;
        bounds.mMin = {std::min(bounds.mMin.x, p.x), std::min(bounds.mMin.y, p.y)};
        bounds.mMax = {std::max(bounds.mMax.x, p.x), std::max(bounds.mMax.y, p.y)};
    }
    return bounds;
}

// Goes round the rectangle from its minimum corner. The texture coordinates in Emit and its
// triangles 0 1 2 and 0 2 3 depend on this order.
std::array<Vec2, 4> UiMeshBuilder::Placed::Corners() const {
    return {mRect.mMin, Vec2{mRect.mMax.x, mRect.mMin.y}, mRect.mMax,
            Vec2{mRect.mMin.x, mRect.mMax.y}};
}

void UiMeshBuilder::Emit(const Placed& quad, int page, bool nearest, Color color, uint32_t texel) {
    const size_t batch = BatchFor(page, nearest, quad.ScreenBounds());
    const auto base = static_cast<uint32_t>(mVertices.size());
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const float us[4] = {quad.mUv.mLeft, quad.mUv.mRight, quad.mUv.mRight, quad.mUv.mLeft};
    const float vs[4] = {quad.mUv.mBottom, quad.mUv.mBottom, quad.mUv.mTop, quad.mUv.mTop};
    const std::array<Vec2, 4> corners = quad.Corners();
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = quad.mMap.Apply(corners[static_cast<size_t>(i)]) + quad.mOffset;
        UiVertex vertex{{p.x, p.y}, {us[i], vs[i]}, {}, {}};
        std::copy(std::begin(rgba), std::end(rgba), vertex.mColor);
        // Copied as bytes, so the channels keep the order they have on the page.
        std::memcpy(vertex.mTexel, &texel, sizeof(vertex.mTexel));
        mVertices.push_back(vertex);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mBatchIndices[batch].push_back(base + i);
    }
}

// Nearest filtering reads what linear filtering would when, along each
// axis, pixel centres sit on texel centres one to one, or the texels read
// are equal that way.
bool UiMeshBuilder::ReadsWholeTexels(const Affine2& map, const Rect2& bounds, const UvRect& uv,
                                     const QuadStyle& style) const {
    if (std::abs(map.b) > kOnGrid || std::abs(map.c) > kOnGrid) {
        return false;
    }
    // Needs a real page number, so solid quads must have left AddQuad before this.
    const auto size = static_cast<float>(mSprites.GetPageSize(style.mPage));
    // A quad from pixel 100 to 164 reading texels 12 to 76 passes; one that starts at 100.5 or is
    // 65 pixels wide does not.
    const auto oneToOne = [size](float screen0, float screen1, float texture0, float texture1) {
        return IsWhole(screen0) && IsWhole(std::min(texture0, texture1) * size) &&
               std::abs(screen1 - screen0 - std::abs(texture1 - texture0) * size) < kOnGrid;
    };
    const SpriteAtlas::Entry* picture = style.mMode == Mode::PICTURE ? style.mPicture : nullptr;
    // Each axis may pass in its own way. The top edge of a nine patch, stretched sideways over
    // equal texels, can pass across by EqualAlongRows and down by being one to one.
    const bool alongX = oneToOne(bounds.mMin.x, bounds.mMax.x, uv.mLeft, uv.mRight) ||
                        (picture != nullptr && mSprites.EqualAlongRows(*picture, uv.mLeft, uv.mTop,
                                                                       uv.mRight, uv.mBottom));
    return alongX && (oneToOne(bounds.mMin.y, bounds.mMax.y, uv.mBottom, uv.mTop) ||
                      (picture != nullptr && mSprites.EqualAlongColumns(*picture, uv.mLeft, uv.mTop,
                                                                        uv.mRight, uv.mBottom)));
}

// The latest batch of the quad's kind that no batch after it overlaps the
// quad in (drawn earlier, it looks the same); else a new batch.
size_t UiMeshBuilder::BatchFor(int page, bool nearest, const Rect2& bounds) {
    const auto overlaps = [&bounds](const Rect2& other) {
        return bounds.mMin.x < other.mMax.x && other.mMin.x < bounds.mMax.x &&
               bounds.mMin.y < other.mMax.y && other.mMin.y < bounds.mMax.y;
    };
    // Take a panel on page 0, text on page 1, then a picture on page 0. If the picture is clear of
    // the text it joins the panel's batch; if it overlaps the text it needs a third batch, or the
    // text would cover it.
    for (size_t b = mBatches.size(); b-- > 0;) {
        BatchBounds& covered = mBatchBounds[b];
        // Comes before the overlap test, as quads within one batch draw in the order they were
        // added and may overlap freely.
        if (mBatches[b].mPage == page && mBatches[b].mNearest == nearest) {
            covered.Add(bounds);
            return b;
        }
        // The box is a quick first test. It can span empty space between distant quads, so a hit
        // is confirmed quad by quad.
        if (overlaps(covered.mBox) &&
            std::any_of(covered.mQuads.begin(), covered.mQuads.end(), overlaps)) {
            break;
        }
    }
    // The index range stays 0 until the end of TryBuild, when the batch's indices are complete.
    mBatches.push_back({page, nearest, 0, 0});
    mBatchIndices.emplace_back();
    mBatchBounds.emplace_back().Add(bounds);
    return mBatches.size() - 1;
}

// Must see each quad put in the batch, or a later one could be moved beneath something it should
// cover.
void UiMeshBuilder::BatchBounds::Add(const Rect2& quad) {
    mQuads.push_back(quad);
    mBox.mMin = {std::min(mBox.mMin.x, quad.mMin.x), std::min(mBox.mMin.y, quad.mMin.y)};
    mBox.mMax = {std::max(mBox.mMax.x, quad.mMax.x), std::max(mBox.mMax.y, quad.mMax.y)};
}

}  // namespace engine
