#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlyphSource.h"

namespace engine {

struct RenderFrame;
class UiRenderer;
class VoxelRenderer;

// Draws a RenderFrame into the current OpenGL context: the camera's
// background, the voxel models, then the interface.
class GlRenderer {
public:
    // The interface draws with the first of these font files that can be read.
    explicit GlRenderer(std::vector<std::string> fontPaths = GlyphSource::DefaultFontPaths());
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Loads the entry points through `loader` and builds the shaders.
    bool Init(gl::ProcLoader loader, GlProfile profile, std::string& error);
    void Render(const RenderFrame& frame, int width, int height);
    // A font for the characters the ones before lack (one that arrives later).
    bool AddFont(const std::string& path);
    // The drawn picture, RGBA8, top row first.
    std::vector<uint8_t> ReadPixels(int width, int height) const;
    // Writes the drawn picture to a PNG file; false when it could not.
    bool SaveCapture(const std::string& path, int width, int height) const;
    // Waits for the GPU (benchmarks).
    void Finish() const;
    // The first OpenGL error raised since the last call (GL_NO_ERROR when none); tests.
    GLenum TakeError() const;

    int GetLastDrawCalls() const { return mLastDrawCalls; }
    // Of the voxel models (the interface adds a few hundred at most).
    int64_t GetLastTriangles() const;
    // Voxel meshes the last frame made: those it drew first and the upcoming ones it uploaded.
    int GetLastNewMeshes() const;
    const GlyphSource& GetGlyphs() const { return mGlyphs; }
    const std::vector<std::string>& GetFontPaths() const { return mFontPaths; }

private:
    std::vector<std::string> mFontPaths;
    GlyphSource mGlyphs;
    std::unique_ptr<VoxelRenderer> mVoxels;
    std::unique_ptr<UiRenderer> mUi;
    int mLastDrawCalls = 0;
};

}  // namespace engine
