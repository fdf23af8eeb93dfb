/*
 * Turns the interface's draw items into GL draws with two programs that share one vertex shader:
 * one samples a page of pictures and glyphs, the other names no texture. Init builds both and
 * records the vertex layout in a vertex array. Each frame Prepare has the builder lay the items
 * out and uploads its vertices and indices; Draw then walks the builder's batches in order,
 * changing program only where solid and textured runs meet. The batches stay in the builder, so
 * Draw must follow the Prepare that made them, and mPrepared lets one Prepare feed one Draw.
 */
#include "engine/gl/UiRenderer.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// A quad's colour and texel are the same at its four corners: flat, a
// software rasteriser takes them once a triangle instead of interpolating
// them at every pixel, and the premultiplying is done once a corner.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTexel;
uniform vec2 uScreenSize;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a) * aTexel;
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0,
                       1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

// Pictures and glyphs share the pages, stored with premultiplied alpha (so
// filtering never darkens the edge of a cut-out; a glyph is white with its
// coverage), so one read serves both. The output is premultiplied too.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uPage;
out vec4 oColor;
void main() {
    oColor = vColor * textureLod(uPage, vUv, 0.0);
}
)";

// Solid quads: the colour times the quad's texel, no texture named at all.
constexpr const char* kSolidFragmentShader = R"(
flat in vec4 vColor;
out vec4 oColor;
void main() {
    oColor = vColor;
}
)";

// With a buffer bound, GL takes the pointer arguments of its attribute and index calls as byte
// offsets into it.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// The builder keeps references to the glyph source and both atlases, so the atlases have to be
// declared before it and the source must outlive the renderer.
UiRenderer::UiRenderer(const GlyphSource& glyphs)
    : mGlyphAtlas(mSprites), mBuilder(glyphs, mGlyphAtlas, mSprites) {}

// Init makes the three objects together, so the vertex array's name stands for all of them. The GL
// context must still be current here.
UiRenderer::~UiRenderer() {
    if (mVertexArray != 0) {
        gl::DeleteVertexArrays(1, &mVertexArray);
        gl::DeleteBuffers(1, &mVertexBuffer);
        gl::DeleteBuffers(1, &mIndexBuffer);
    }
}

std::string UiRenderer::ShaderSources() {
    return std::string(kVertexShader) + kFragmentShader + kSolidFragmentShader;
}

bool UiRenderer::Init(GlProfile profile, std::string& error) {
    if (!mProgram.Build(profile, kVertexShader, kFragmentShader, error) ||
        !mSolidProgram.Build(profile, kVertexShader, kSolidFragmentShader, error)) {
        return false;
    }
    mSolidProgram.Use();
    mSolidScreenSizeUniform = mSolidProgram.Uniform("uScreenSize");
    mProgram.Use();
    // Unit 0 is the one Draw makes active. A uniform is set on the program in use, so Use has to
    // come first.
    gl::Uniform1i(mProgram.Uniform("uPage"), 0);
    mScreenSizeUniform = mProgram.Uniform("uScreenSize");
    gl::GenVertexArrays(1, &mVertexArray);
    gl::BindVertexArray(mVertexArray);
    gl::GenBuffers(1, &mVertexBuffer);
    gl::GenBuffers(1, &mIndexBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // The vertex array records this binding, so it must be bound by now; the array buffer is
    // captured by each VertexAttribPointer call instead.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(UiVertex, mPosition)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, mUv)));
    gl::EnableVertexAttribArray(2);
    // Normalised: a byte of 255 reaches the shader as 1.0 and 51 as 0.2. The same holds for the
    // texel below.
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            Offset(offsetof(UiVertex, mColor)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            Offset(offsetof(UiVertex, mTexel)));
    gl::BindVertexArray(0);
    return true;
}

// The flag drops first, so after a failed or empty Prepare a Draw issues nothing instead of
// repeating old batches.
bool UiRenderer::Prepare(const std::vector<UiDrawItem>& items) {
    mPrepared = false;
    if (!mProgram.IsValid()) {
        return false;
    }
    mBuilder.Build(items);
    const auto& vertices = mBuilder.GetVertices();
    const auto& indices = mBuilder.GetIndices();
    if (indices.empty()) {
        return false;
    }
    // Comes after Build, which works on the same pages and may still change them.
    mSprites.Upload();
    // Also selects mIndexBuffer for the index upload below, as that binding belongs to the vertex
    // array.
    gl::BindVertexArray(mVertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    const size_t vertexBytes = vertices.size() * sizeof(UiVertex);
    // Fresh stores each frame, so the driver need not wait for the last frame's draws.
    mVertexCapacity = std::max(vertexBytes, mVertexCapacity);
    // The capacity only grows: after a frame of 4000 bytes, one of 1000 still allocates 4000 and
    // fills the first 1000.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertexCapacity), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    const size_t indexBytes = indices.size() * sizeof(uint32_t);
    mIndexCapacity = std::max(indexBytes, mIndexCapacity);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mIndexCapacity), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                      indices.data());
    gl::BindVertexArray(0);
    mPrepared = true;
    return true;
}

int UiRenderer::Draw(int width, int height) {
    if (!mPrepared) {
        return 0;
    }
    mPrepared = false;
    mSolidProgram.Use();
    gl::Uniform2f(mSolidScreenSizeUniform, static_cast<float>(width), static_cast<float>(height));
    mProgram.Use();
    gl::Uniform2f(mScreenSizeUniform, static_cast<float>(width), static_cast<float>(height));
    gl::BindVertexArray(mVertexArray);
    gl::Enable(GL_BLEND);
    // The colours are premultiplied, so the source is added whole: white at half coverage (0.5)
    // over 0.2 gives 0.5 + 0.5 * 0.2 = 0.6.
    gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::ActiveTexture(GL_TEXTURE0);
    int calls = 0;
    // Matches mProgram, left in use above; a first batch that is solid switches at once.
    bool solid = false;
    for (const UiMeshBuilder::Batch& batch : mBuilder.GetBatches()) {
        if (batch.IsSolid() != solid) {
            solid = batch.IsSolid();
            (solid ? mSolidProgram : mProgram).Use();
        }
        if (!solid) {
            gl::BindTexture(GL_TEXTURE_2D, mSprites.GetTexture(batch.mPage));
            // Filtering is state of the texture, and one page can serve both nearest and linear
            // batches, so it is set again for each textured batch.
            const GLint filter = batch.mNearest ? GL_NEAREST : GL_LINEAR;
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
        gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.mIndexCount), GL_UNSIGNED_INT,
                         Offset(batch.mFirstIndex * sizeof(uint32_t)));
        ++calls;
    }
    gl::BindVertexArray(0);
    gl::Disable(GL_BLEND);
    return calls;
}

}  // namespace engine
