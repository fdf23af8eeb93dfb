/*
 * Draws a frame's model instances with bare instanced OpenGL, as a yardstick for the engine's
 * renderer. Init builds the shader and must succeed first; Prepare then meshes the models it has
 * not met, and Draw groups the instances by model, uploads their matrices in one buffer and issues
 * one call per model. Both go through GetMesh, which keeps the meshes by model address for the
 * peer's whole life. An OpenGL context must be current for all of it, the destructor included.
 */
#include "PeerRenderer.h"

#include <cstddef>

#include "engine/Camera.h"
#include "engine/VoxMesher.h"
#include "engine/VoxModel.h"

namespace gl = engine::gl;

namespace {

// First of four locations, 3 to 6, one for each column of the world matrix. They must match the
// layout lines of the vertex shader.
constexpr GLuint kWorldLocation = 3;

// A matrix is too wide for one attribute, so it arrives as four columns and is put together here.
// Texture coordinates come in texels and are divided by the atlas size: 32 in an atlas 64 wide
// becomes 0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in float aShade;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
uniform mat4 uViewProjection;
uniform vec2 uAtlasSize;
out vec2 vUv;
out float vShade;
void main() {
    vUv = aUv / uAtlasSize;
    vShade = aShade;
    gl_Position = uViewProjection * mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in float vShade;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() {
    oColor = vec4(texture(uAtlas, vUv).rgb * vShade, 1.0);
}
)";

// With a buffer bound, OpenGL takes a byte offset into it in the form of a pointer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

PeerRenderer::~PeerRenderer() {
    for (auto& [model, mesh] : mMeshes) {
        (void)model;
        gl::DeleteVertexArrays(1, &mesh.mVertexArray);
        gl::DeleteBuffers(2, mesh.mBuffers);
        gl::DeleteTextures(1, &mesh.mAtlas);
    }
    gl::DeleteBuffers(1, &mInstanceBuffer);
}

bool PeerRenderer::Init(engine::GlProfile profile, std::string& error) {
    if (!mProgram.Build(profile, kVertexShader, kFragmentShader, error)) {
        return false;
    }
    mProgram.Use();
    // A uniform is set on the program in use, so Use comes first. Unit 0 is the one Draw makes
    // active before it binds an atlas.
    gl::Uniform1i(mProgram.Uniform("uAtlas"), 0);
    mViewProjection = mProgram.Uniform("uViewProjection");
    mAtlasSize = mProgram.Uniform("uAtlasSize");
    gl::GenBuffers(1, &mInstanceBuffer);
    return true;
}

// Returns the model's mesh, building it at the first request. The address is the key and entries
// are not dropped, so a model must stay alive and unchanged while the peer is in use. The
// reference stays valid when later models are added, since an unordered_map does not move its
// elements.
const PeerRenderer::Mesh& PeerRenderer::GetMesh(const engine::VoxModel& model) {
    auto found = mMeshes.find(&model);
    if (found != mMeshes.end()) {
        return found->second;
    }
    const engine::VoxMesh built = engine::VoxMesher::Build(model);
    Mesh mesh;
    mesh.mIndexCount = static_cast<GLsizei>(built.mIndices.size());
    gl::GenVertexArrays(1, &mesh.mVertexArray);
    // The vertex array records the attribute setup and the index buffer that follow, so it must be
    // bound before them.
    gl::BindVertexArray(mesh.mVertexArray);
    gl::GenBuffers(2, mesh.mBuffers);
    gl::BindBuffer(GL_ARRAY_BUFFER, mesh.mBuffers[0]);
    gl::BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(built.mVertices.size() * sizeof(engine::VoxVertex)),
                   built.mVertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(engine::VoxVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            Offset(offsetof(engine::VoxVertex, mPosition)));
    gl::EnableVertexAttribArray(1);
    // Not normalized, so the shader receives whole texel numbers; the shade below is normalized,
    // and 255 arrives as 1.0.
    gl::VertexAttribPointer(1, 2, GL_UNSIGNED_SHORT, GL_FALSE, stride,
                            Offset(offsetof(engine::VoxVertex, mUv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            Offset(offsetof(engine::VoxVertex, mShade)));
    // Divisor 1 moves to the next matrix once per instance instead of once per vertex. No pointer
    // is set yet, because the offset changes with each frame; Draw sets it.
    for (GLuint column = 0; column < 4; ++column) {
        gl::EnableVertexAttribArray(kWorldLocation + column);
        gl::VertexAttribDivisor(kWorldLocation + column, 1);
    }
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.mBuffers[1]);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(built.mIndices.size() * sizeof(uint32_t)),
                   built.mIndices.data(), GL_STATIC_DRAW);
    // Unbound only after the index buffer is in place: that binding belongs to the vertex array,
    // and the draw call relies on it.
    gl::BindVertexArray(0);
    gl::GenTextures(1, &mesh.mAtlas);
    gl::BindTexture(GL_TEXTURE_2D, mesh.mAtlas);
    // The default minifying filter expects mipmaps, and only level 0 is uploaded; without this the
    // texture would be incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, built.mAtlasWidth, built.mAtlasHeight, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, built.mAtlas.data());
    mesh.mAtlasSize[0] = static_cast<float>(built.mAtlasWidth);
    mesh.mAtlasSize[1] = static_cast<float>(built.mAtlasHeight);
    // Mesh holds plain names and has no destructor, so copying it into the map frees nothing.
    return mMeshes.emplace(&model, mesh).first->second;
}

void PeerRenderer::Prepare(const engine::RenderFrame& frame) {
    const size_t before = mMeshes.size();
    for (const engine::ModelInstance& instance : frame.mModels) {
        // Draw uses the same test, so after Prepare it finds its meshes ready and builds none
        // within the timed part.
        if (instance.mModel != nullptr && !instance.mModel->Empty()) {
            GetMesh(*instance.mModel);
        }
    }
    if (mMeshes.size() != before) {
        gl::Finish();  // the uploads are done before the timed draw
    }
}

void PeerRenderer::Draw(const engine::RenderFrame& frame, int width, int height) {
    gl::Viewport(0, 0, width, height);
    gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The clear comes before the camera test, so a frame without a camera still shows plain black.
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.mCamera == nullptr) {
        return;
    }
    // Only the lists are emptied; keys and memory stay for the next frame. A model no longer shown
    // keeps an empty list, which the loops below skip.
    for (auto& [model, matrices] : mGroups) {
        (void)model;
        matrices.clear();
    }
    for (const engine::ModelInstance& instance : frame.mModels) {
        if (instance.mModel != nullptr && !instance.mModel->Empty()) {
            auto& matrices = mGroups[instance.mModel];
            matrices.insert(matrices.end(), std::begin(instance.mWorld.m),
                            std::end(instance.mWorld.m));
        }
    }
    mInstances.clear();
    // Lays the groups end to end. The draw loop walks the same map in the same order and derives
    // its offsets from that, so mGroups must not change in between.
    for (const auto& [model, matrices] : mGroups) {
        (void)model;
        mInstances.insert(mInstances.end(), matrices.begin(), matrices.end());
    }
    const engine::Mat4 viewProjection =
        frame.mCamera->GetProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) *
        frame.mCamera->GetViewMatrix();
    mProgram.Use();
    gl::UniformMatrix4fv(mViewProjection, 1, GL_FALSE, viewProjection.m);
    gl::Enable(GL_DEPTH_TEST);
    gl::Enable(GL_CULL_FACE);
    gl::FrontFace(GL_CW);
    gl::ActiveTexture(GL_TEXTURE0);
    // Building a mesh changes the bound array buffer, so it is done before the instance buffer is
    // bound and filled.
    for (const auto& [model, matrices] : mGroups) {
        if (!matrices.empty()) {
            GetMesh(*model);
        }
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mInstances.size() * sizeof(float)),
                   mInstances.data(), GL_STREAM_DRAW);
    size_t first = 0;
    for (const auto& [model, matrices] : mGroups) {
        const size_t count = matrices.size() / 16;
        if (count == 0) {
            continue;
        }
        const Mesh& mesh = GetMesh(*model);
        gl::BindVertexArray(mesh.mVertexArray);
        gl::BindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
        for (GLuint column = 0; column < 4; ++column) {
            // Each matrix is 64 bytes. For first = 3 and column = 2 the offset is (48 + 8) * 4 =
            // 224 bytes, the third column of the fourth matrix.
            gl::VertexAttribPointer(kWorldLocation + column, 4, GL_FLOAT, GL_FALSE,
                                    16 * sizeof(float),
                                    Offset((first * 16 + column * 4) * sizeof(float)));
        }
        gl::BindTexture(GL_TEXTURE_2D, mesh.mAtlas);
        gl::Uniform2f(mAtlasSize, mesh.mAtlasSize[0], mesh.mAtlasSize[1]);
        gl::DrawElementsInstanced(GL_TRIANGLES, mesh.mIndexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(count));
        // Counts matrices, not floats: the next group starts after this one's instances.
        first += count;
    }
    // Unbinding keeps later buffer calls from altering the last mesh's vertex array.
    gl::BindVertexArray(0);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_DEPTH_TEST);
}
