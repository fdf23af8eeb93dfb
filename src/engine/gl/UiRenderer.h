#pragma once

#include <string>

#include "engine/gl/GlProgram.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/SpriteAtlas.h"
#include "engine/gl/UiMeshBuilder.h"

namespace engine {

// Draws the interface over the 3D view in one pass of quads.
class UiRenderer {
public:
    explicit UiRenderer(const GlyphSource& glyphs);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init(GlProfile profile, std::string& error);
    // The programs' sources, for telling one build's shaders from another's.
    static std::string ShaderSources();
    // Lays the items out and uploads them; false when there is nothing to draw.
    bool Prepare(const std::vector<UiDrawItem>& items);
    // Draws what Prepare uploaded, once; returns the draw calls issued.
    int Draw(int width, int height);

private:
    GlProgram mProgram;
    GlProgram mSolidProgram;
    GLint mScreenSizeUniform = -1;  // looked up once
    GLint mSolidScreenSizeUniform = -1;
    SpriteAtlas mSprites;  // before the glyphs, which live on its pages
    GlyphAtlas mGlyphAtlas;
    UiMeshBuilder mBuilder;
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    size_t mVertexCapacity = 0;
    size_t mIndexCapacity = 0;
    bool mPrepared = false;
};

}  // namespace engine
