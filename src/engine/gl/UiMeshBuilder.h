#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Affine2.h"
#include "engine/UiSystem.h"
#include "engine/gl/SpriteAtlas.h"
#include "engine/gl/TextLayout.h"

namespace engine {

class GlyphAtlas;
class GlyphSource;
class UiImage;
class UiText;

struct UiVertex {
    float mPosition[2];  // screen pixels, y down
    float mUv[2];
    uint8_t mColor[4];
    // What a solid quad multiplies by instead of reading a texture: white, or
    // the one texel of a picture whose quad reads nothing else.
    uint8_t mTexel[4];
};

// Turns the interface draw list into quads, in order, split where the page
// (of pictures and glyphs) changes and between solid and textured runs; a
// quad that covers nothing of the runs after the last one of its kind joins
// that one. A picture quad that reads one texel value only (a stretched
// plain middle, a plain bar) becomes a solid quad of that value, and one
// read texel for texel whose rows (or columns) are each one value (a frame's
// edge: a line, then the fill) a solid quad per run of equal rows; other
// quads that read whole texels (text and frames drawn one texel a pixel,
// edges stretched along equal texels) run apart, for nearest filtering.
class UiMeshBuilder {
public:
    struct Batch {
        // The page its quads read, or -1 for solid quads: those draw with a
        // program that names no texture (a software rasteriser reads every
        // texture a program names).
        int mPage = -1;
        // Every quad of it reads whole texels: nearest filtering draws the
        // same for less work.
        bool mNearest = false;
        bool IsSolid() const { return mPage < 0; }
        size_t mFirstIndex = 0;
        size_t mIndexCount = 0;
    };

    UiMeshBuilder(const GlyphSource& glyphs, GlyphAtlas& glyphAtlas, SpriteAtlas& sprites)
        : mGlyphs(glyphs), mGlyphAtlas(glyphAtlas), mSprites(sprites) {}

    void Build(const std::vector<UiDrawItem>& items);
    const std::vector<UiVertex>& GetVertices() const { return mVertices; }
    const std::vector<uint32_t>& GetIndices() const { return mIndices; }
    const std::vector<Batch>& GetBatches() const { return mBatches; }

private:
    enum class Mode { SOLID, PICTURE, GLYPH };
    // Texture coordinates at a local rectangle's left, right, bottom and top.
    struct UvRect {
        float mLeft = 0.0f;
        float mRight = 1.0f;
        float mBottom = 1.0f;
        float mTop = 0.0f;
    };
    struct QuadStyle {
        Mode mMode = Mode::SOLID;
        int mPage = -1;
        const SpriteAtlas::Entry* mPicture = nullptr;
        Color mColor;
        bool mSnap = false;
        Vec2 mScreenOffset;
    };

    bool TryBuild(const std::vector<UiDrawItem>& items);
    void AddImage(const UiDrawItem& item);
    void AddText(const UiDrawItem& item);
    void AddGlyphs(const UiDrawItem& item, const std::vector<PlacedGlyph>& glyphs, int pixelHeight,
                   const QuadStyle& style);
    // A quad's local rectangle (cut by its clip), texture range and way to the screen.
    struct Placed {
        Affine2 mMap;
        Rect2 mRect;
        UvRect mUv;
        Vec2 mOffset;
        Rect2 ScreenBounds() const;
        std::array<Vec2, 4> Corners() const;
    };
    void AddQuad(const Affine2& map, Rect2 rect, UvRect uv, const Rect2& clip,
                 const QuadStyle& style);
    bool AddBands(const Placed& quad, const SpriteAtlas::Entry& picture, Color color);
    // Into the latest run of its page (-1: solid) and filtering it may join.
    void Emit(const Placed& quad, int page, bool nearest, Color color, uint32_t texel);
    bool ReadsWholeTexels(const Affine2& map, const Rect2& bounds, const UvRect& uv,
                          const QuadStyle& style) const;
    size_t BatchFor(int page, bool nearest, const Rect2& bounds);

    const GlyphSource& mGlyphs;
    GlyphAtlas& mGlyphAtlas;
    SpriteAtlas& mSprites;
    std::vector<UiVertex> mVertices;
    std::vector<uint32_t> mIndices;
    std::vector<Batch> mBatches;
    std::vector<std::vector<uint32_t>> mBatchIndices;  // while building
    // Screen bounds of each batch's quads, and of them all.
    struct BatchBounds {
        std::vector<Rect2> mQuads;
        Rect2 mBox{{1e30f, 1e30f}, {-1e30f, -1e30f}};
        void Add(const Rect2& quad);
    };
    std::vector<BatchBounds> mBatchBounds;  // while building
    bool mOutOfRoom = false;
};

}  // namespace engine
