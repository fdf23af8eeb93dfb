/*
 * Makes one tiny draw of each kind through the real voxel and interface renderers, so the driver
 * meets the same programs and states as in a game. Each draw builds a renderer of its own, clears
 * a small square target and returns the number of draw calls. Fingerprint hashes the renderers'
 * shader sources with the draw count and target size, giving a key that changes when those do.
 */
#include "engine/gl/GlWarmupDraws.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/RenderFrame.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/UiSystem.h"
#include "engine/VoxModel.h"
#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/UiRenderer.h"
#include "engine/gl/VoxelRenderer.h"

namespace engine {

namespace {

constexpr int kCube = 2;
constexpr int kPictureTexels = 8;

VoxModel Cube() {
    VoxModel model;
    model.mSizeX = kCube;
    model.mSizeY = kCube;
    model.mSizeZ = kCube;
    model.mVoxels.assign(kCube * kCube * kCube, 1);
    model.mPalette = VoxModel::DefaultPalette();
    return model;
}

// Texels unlike their neighbours: a plain picture would draw as a solid quad.
std::shared_ptr<const Sprite> Checkers() {
    auto sprite = std::make_shared<Sprite>();
    sprite->mWidth = kPictureTexels;
    sprite->mHeight = kPictureTexels;
    for (int y = 0; y < kPictureTexels; ++y) {
        for (int x = 0; x < kPictureTexels; ++x) {
            const uint8_t v = (x + y) % 2 == 0 ? 40 : 220;
            sprite->mPixels.insert(sprite->mPixels.end(), {v, v, v, 255});
        }
    }
    return sprite;
}

void ClearTarget() {
    gl::Viewport(0, 0, GlWarmupDraws::TARGET_SIZE, GlWarmupDraws::TARGET_SIZE);
    gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int DrawModel(GlProfile profile, float opacity) {
    VoxelRenderer renderer;
    std::string error;
    if (!renderer.Init(profile, error)) {
        return 0;
    }
    const VoxModel cube = Cube();
    const Camera camera;  // at the origin, looking along +Z
    RenderFrame frame;
    frame.mCamera = &camera;
    // The frame holds plain pointers to the cube and camera, so both must outlive the Draw call
    // below. The opacity is what separates the two model kinds: 1 for opaque, 0.5 for see-through.
    frame.mModels.push_back({&cube, Mat4::Translate({-1.0f, -1.0f, 8.0f}), {1, 1, 1, opacity}});
    ClearTarget();
    return renderer.Draw(frame, 1.0f);
}

// One picture or plain quad; `stretch` screen pixels a texel (1 reads whole texels).
int DrawQuad(GlProfile profile, bool picture, float stretch) {
    const GlyphSource noFonts;
    UiRenderer renderer(noFonts);
    std::string error;
    if (!renderer.Init(profile, error)) {
        return 0;
    }
    UiImage image;
    if (picture) {
        image.mSprite = Checkers();
    }
    UiDrawItem item;
    item.mImage = &image;
    // Stretch 2.5 makes 8 texels 20 pixels wide; shifted by 4 pixels, the quad ends at 24, well
    // inside the 64-pixel target. A larger stretch must still fit.
    item.mRect = {{0, 0}, {kPictureTexels * stretch, kPictureTexels * stretch}};
    item.mToScreen = {1, 0, 0, 1, 4, 4};
    item.mColor = {1, 1, 1, 0.9f};
    const std::vector<UiDrawItem> items = {item};
    if (!renderer.Prepare(items)) {
        return 0;
    }
    ClearTarget();
    return renderer.Draw(GlWarmupDraws::TARGET_SIZE, GlWarmupDraws::TARGET_SIZE);
}

}  // namespace

std::string GlWarmupDraws::Fingerprint() {
    // FNV-1a, 64 bits.
    uint64_t hash = 14695981039346656037ULL;
    // With 5 kinds and a 64-pixel target, the hashed text ends in "564".
    const std::string text = VoxelRenderer::ShaderSources() + UiRenderer::ShaderSources() +
                             std::to_string(ALL.size()) + std::to_string(TARGET_SIZE);
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended, so the result does not depend
        // on whether char is signed. The product wraps modulo 2^64, as FNV-1a expects.
        hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    }
    std::ostringstream out;
    // Leading zeros are not written, so the text can be shorter than 16 digits.
    out << std::hex << hash;
    return out.str();
}

int GlWarmupDraws::Draw(WarmupDraw kind, GlProfile profile) {
    switch (kind) {
        case WarmupDraw::OPAQUE_MODEL:
            return DrawModel(profile, 1.0f);
        case WarmupDraw::SEE_THROUGH_MODEL:
            return DrawModel(profile, 0.5f);
        case WarmupDraw::PLAIN_QUAD:
            return DrawQuad(profile, false, 1.0f);
        case WarmupDraw::FILTERED_PICTURE:
            return DrawQuad(profile, true, 2.5f);
        case WarmupDraw::WHOLE_TEXEL_PICTURE:
            return DrawQuad(profile, true, 1.0f);
    }
    // Reached only for a value outside the enum; having no default case lets compilers warn about
    // an unhandled new kind.
    return 0;
}

}  // namespace engine
