/*
 * Runs a frame in a fixed order: start voxel meshing, prepare the interface, clear, draw the
 * models, then draw the interface over them. Init must succeed before rendering. mVoxels is
 * created only once the entry points are loaded, so the methods that call OpenGL test it first and
 * do nothing without it.
 */
#include "engine/gl/GlRenderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/RenderFrame.h"
#include "engine/gl/PngWriter.h"
#include "engine/gl/UiRenderer.h"
#include "engine/gl/VoxelRenderer.h"

namespace engine {

GlRenderer::GlRenderer(std::vector<std::string> fontPaths) : mFontPaths(std::move(fontPaths)) {}

// Defaulted here because the header only forward-declares the two renderers, and unique_ptr needs
// their complete types to delete them.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(gl::ProcLoader loader, GlProfile profile, std::string& error) {
    std::string missing;
    if (!gl::LoadFunctions(loader, missing)) {
        error = "OpenGL function missing: " + missing;
        return false;
    }
    // Without a font the game still runs; its texts just do not show.
    mGlyphs.Load(mFontPaths);
    mVoxels = std::make_unique<VoxelRenderer>();
    mUi = std::make_unique<UiRenderer>(mGlyphs);
    return mVoxels->Init(profile, error) && mUi->Init(profile, error);
}

bool GlRenderer::AddFont(const std::string& path) {
    // Load also returns true when only earlier fonts are present, so the count tells whether this
    // path added one.
    const size_t before = mGlyphs.GetFontCount();
    mGlyphs.Load({path});
    return mGlyphs.GetFontCount() > before;
}

void GlRenderer::Render(const RenderFrame& frame, int width, int height) {
    mLastDrawCalls = 0;
    if (!mVoxels || width <= 0 || height <= 0) {
        return;
    }
    // The new models are meshed on helper threads while the interface is laid out and uploaded.
    mVoxels->StartMeshing(frame);
    const bool drawsUi = frame.mUi != nullptr && mUi->Prepare(*frame.mUi);
    gl::Viewport(0, 0, width, height);
    const Color background =
        frame.mCamera != nullptr ? frame.mCamera->mBackgroundColor : Color{0, 0, 0, 1};
    gl::ClearColor(background.r, background.g, background.b, 1.0f);
    // glClear obeys the depth mask; if an earlier draw left it off, the old depth values would
    // survive.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mLastDrawCalls += mVoxels->Draw(frame, static_cast<float>(width) / static_cast<float>(height));
    if (drawsUi) {
        mLastDrawCalls += mUi->Draw(width, height);
    }
}

int64_t GlRenderer::GetLastTriangles() const {
    return mVoxels != nullptr ? mVoxels->GetLastTriangles() : 0;
}

int GlRenderer::GetLastNewMeshes() const {
    return mVoxels != nullptr ? mVoxels->GetLastNewMeshes() : 0;
}

std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0)) *
                                static_cast<size_t>(std::max(height, 0)) * 4);
    if (pixels.empty() || !mVoxels) {
        return pixels;
    }
    // The buffer has exactly width * 4 bytes a row, so no row padding is allowed; an alignment of
    // 8 would pad odd widths.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Swaps each row with its mirror: for height 5, rows 0 and 4, then 1 and 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * rowBytes));
    }
    // Forces the picture opaque, whatever alpha the drawing left in the target.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return pixels;
}

bool GlRenderer::SaveCapture(const std::string& path, int width, int height) const {
    return PngWriter::Write(path, width, height, ReadPixels(width, height));
}

GLenum GlRenderer::TakeError() const {
    if (!mVoxels) {
        return GL_NO_ERROR;
    }
    const GLenum first = gl::GetError();
    // Drain the rest (a driver may hold several flags).
    GLenum more = first;
    // The limit keeps a context that reports errors endlessly from hanging the loop.
    for (int i = 0; i < 16 && more != GL_NO_ERROR; ++i) {
        more = gl::GetError();
    }
    return first;
}

void GlRenderer::Finish() const {
    if (mVoxels) {
        gl::Finish();
    }
}

}  // namespace engine
