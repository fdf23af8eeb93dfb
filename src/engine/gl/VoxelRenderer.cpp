/*
 * Draws a frame's voxel models by instancing, from a cache of GPU meshes keyed by the model's
 * address. StartMeshing may begin building missing meshes before Draw; Draw collects them, culls
 * and sorts the instances into batches, uploads their matrices and tints, and issues one call per
 * batch. Afterwards it steps the prefetch of upcoming models and uploads part of what is ready.
 * mFrame advances once per Draw and stamps the meshes in use, which is what eviction goes by.
 * Batches point at cached meshes, so a mesh must stay in the cache until its batches are drawn.
 */
#include "engine/gl/VoxelRenderer.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/Camera.h"
#include "engine/RenderFrame.h"
#include "engine/VoxMeshJobs.h"
#include "engine/VoxMesher.h"
#include "engine/VoxModel.h"
#include "engine/gl/ViewFrustum.h"

namespace engine {

namespace {

// First attribute of the per-instance data (four matrix columns, then the tint).
constexpr GLuint kInstanceLocation = 4;
// Meshes of models no frame has drawn for this long may be let go, when the
// cache is over its budget.
constexpr uint64_t kEvictAfterFrames = 600;
// 16 MiB, in the bytes Upload counts for a mesh: vertices, indices and the padded atlas texture.
constexpr size_t kCacheBudgetBytes = size_t{16} << 20;
// Upcoming meshes uploaded in one frame (at least one): a few of the biggest.
constexpr size_t kUploadBytesPerFrame = size_t{1} << 20;

// Light and fog are worked out per vertex. Fog runs from uFog.x to uFog.y: with 10 and 30, a
// vertex 15 away gets (15 - 10) / 20 = 0.25. An end not beyond the start turns fog off, which also
// avoids dividing by zero. aUv counts texels, hence the division by the texture's size.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in float aShade;
layout(location = 4) in vec4 aWorld0;
layout(location = 5) in vec4 aWorld1;
layout(location = 6) in vec4 aWorld2;
layout(location = 7) in vec4 aWorld3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform vec2 uFog;
uniform vec2 uAtlasSize;
out vec2 vUv;
out vec4 vLight;
out float vFog;
void main() {
    mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
    vec4 worldPosition = world * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(world) * aNormal);
    float diffuse = max(dot(normal, uToLight), 0.0);
    vec3 light = uAmbientColor + uLightColor * (0.75 * diffuse);
    vLight = vec4(aShade * light * aTint.rgb, aTint.a);
    vUv = aUv / uAtlasSize;
    float distance = length(worldPosition.xyz - uCameraPosition);
    vFog = uFog.y > uFog.x ? clamp((distance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    gl_Position = uViewProjection * worldPosition;
}
)";

// Fog is mixed in after the lighting, so at full fog only the fog colour is left; alpha is not
// touched by it.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vLight;
in float vFog;
uniform sampler2D uAtlas;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
    vec3 color = texture(uAtlas, vUv).rgb * vLight.rgb;
    oColor = vec4(mix(color, uFogColor, vFog), vLight.a);
}
)";

// Determinant of the upper 3x3 part, wanted for its sign: a scale of (-1, 1, 1) gives -1, a
// mirroring that reverses the winding of the faces.
float Determinant3(const Mat4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

// A zero vector has no direction and becomes straight up, so a light with no direction set shines
// from above rather than giving NaN.
Vec3 Normalized(Vec3 v) {
    const float length = v.Length();
    return length > 0.0f ? v * (1.0f / length) : Vec3{0.0f, 1.0f, 0.0f};
}

// The largest stretch a matrix gives any direction, for bounding spheres.
float MaxScale(const Mat4& m) {
    float largest = 0.0f;
    // A column is where a unit axis lands. While the columns are at right angles, as rotation and
    // scale leave them, the longest is the largest stretch: a scale of (1, 3, 2) gives 3.
    for (int column = 0; column < 3; ++column) {
        largest =
            std::max(largest, Vec3{m.At(0, column), m.At(1, column), m.At(2, column)}.Length());
    }
    return largest;
}

// 100 gives 128, 64 stays 64, and zero or less gives 1. The size must not exceed 2^30, or the
// doubling overflows.
int PowerOfTwoAtLeast(int size) {
    int power = 1;
    while (power < size) {
        power *= 2;
    }
    return power;
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

VoxelRenderer::VoxelRenderer() : mEviction(kEvictAfterFrames, kCacheBudgetBytes) {}

// Needs the GL context still current. ReleaseMesh resets the entries without erasing them, so the
// loop's iterator stays valid.
VoxelRenderer::~VoxelRenderer() {
    for (auto& [model, mesh] : mMeshes) {
        (void)model;
        ReleaseMesh(mesh);
    }
    if (mInstanceBuffer != 0) {
        gl::DeleteBuffers(1, &mInstanceBuffer);
    }
}

std::string VoxelRenderer::ShaderSources() {
    return std::string(kVertexShader) + kFragmentShader;
}

bool VoxelRenderer::Init(GlProfile profile, std::string& error) {
    if (!mProgram.Build(profile, kVertexShader, kFragmentShader, error)) {
        return false;
    }
    // One buffer holds the instances of every batch; DrawBatches points each mesh's vertex array
    // at its part of it.
    gl::GenBuffers(1, &mInstanceBuffer);
    mProgram.Use();
    // Texture unit 0, the one DrawBatches makes active.
    gl::Uniform1i(mProgram.Uniform("uAtlas"), 0);
    mUniforms.mViewProjection = mProgram.Uniform("uViewProjection");
    mUniforms.mCameraPosition = mProgram.Uniform("uCameraPosition");
    mUniforms.mToLight = mProgram.Uniform("uToLight");
    mUniforms.mLightColor = mProgram.Uniform("uLightColor");
    mUniforms.mAmbientColor = mProgram.Uniform("uAmbientColor");
    mUniforms.mFog = mProgram.Uniform("uFog");
    mUniforms.mFogColor = mProgram.Uniform("uFogColor");
    mUniforms.mAtlasSize = mProgram.Uniform("uAtlasSize");
    return true;
}

// The address alone does not identify a model, so its voxel storage and size are compared too. The
// voxels themselves are not: a model edited in place at the same size keeps its old mesh.
bool VoxelRenderer::IsBuiltFrom(const Mesh& mesh, const VoxModel& model) {
    return mesh.mVoxelData == model.mVoxels.data() && mesh.mSize[0] == model.mSizeX &&
           mesh.mSize[1] == model.mSizeY && mesh.mSize[2] == model.mSizeZ;
}

// StartMeshing and DrawModels share this test, so no meshes are started for a frame that cannot be
// drawn.
bool VoxelRenderer::CanDraw(const RenderFrame& frame) const {
    return frame.mCamera != nullptr && mProgram.IsValid();
}

// Optional before Draw, which calls it when the flag is not set; calling it earlier gives the jobs
// time to run beside other work. The flag is set even on an early return, so Draw does not repeat
// the search. The models must stay alive and unchanged until TakeNewMeshes collects the result.
void VoxelRenderer::StartMeshing(const RenderFrame& frame) {
    mMeshingStarted = true;
    if (!CanDraw(frame)) {
        return;
    }
    std::vector<const VoxModel*> models;
    for (const ModelInstance& instance : frame.mModels) {
        const VoxModel* model = instance.mModel;
        // The same test as in BuildBatches: what will not be drawn needs no mesh.
        if (model == nullptr || instance.mTint.a <= 0.0f) {
            continue;
        }
        // The prefetch's helper gives back the ones it has not begun: meshed
        // here beside the others, they are done sooner.
        if (!HasMesh(*model) && std::find(models.begin(), models.end(), model) == models.end() &&
            mPrefetch.Withdraw(*model)) {
            // Withdraw is asked last because it takes the model away from the prefetch. A model it
            // refuses is left for GetMesh to fetch with TakeNeeded.
            models.push_back(model);
        }
    }
    if (models.size() < 2) {
        return;  // one model is meshed where it is drawn
    }
    mMeshing = VoxMeshJobs::Start(models);
    // Kept in the order given to Start, since results are matched to models by position.
    mMeshingModels = std::move(models);
}

// Clears the flag so the next frame starts its own meshing, then waits for any jobs still running.
// DrawModels calls it before it can return early, so jobs are not left over for a later frame.
void VoxelRenderer::TakeNewMeshes() {
    mMeshingStarted = false;
    if (!mMeshing.valid()) {
        return;
    }
    std::vector<VoxMesh> meshes = mMeshing.get();
    for (size_t i = 0; i < mMeshingModels.size(); ++i) {
        mNewMeshes[mMeshingModels[i]] = std::move(meshes[i]);
    }
    mMeshingModels.clear();
}

// Only looks: unlike GetMesh it neither builds a mesh nor marks it as used.
const VoxelRenderer::Mesh* VoxelRenderer::FindMesh(const VoxModel& model) const {
    const auto it = mMeshes.find(&model);
    return it != mMeshes.end() && IsBuiltFrom(it->second, model) ? &it->second : nullptr;
}

// Tries the cheapest source first: the cache, this frame's jobs, the prefetch, and last a build on
// the spot. Returns null for a model without faces; its empty entry stays cached, so it is not
// meshed again every frame.
const VoxelRenderer::Mesh* VoxelRenderer::GetMesh(const VoxModel& model) {
    if (auto it = mMeshes.find(&model); it != mMeshes.end() && IsBuiltFrom(it->second, model)) {
        it->second.mLastUsedFrame = mFrame;
        return it->second.mIndexCount > 0 ? &it->second : nullptr;
    }
    VoxMesh built;
    if (const auto ready = mNewMeshes.find(&model); ready != mNewMeshes.end()) {
        built = std::move(ready->second);
    } else if (std::optional<VoxMesh> prefetched = mPrefetch.TakeNeeded(model)) {
        built = std::move(*prefetched);
    } else {
        built = VoxMesher::Build(model);
    }
    const Mesh& stored = Upload(model, built);
    return stored.mIndexCount > 0 ? &stored : nullptr;
}

// Stores the mesh under the model's address and makes its GL objects, replacing any entry already
// there. The result refers into mMeshes and is good only until that entry is erased.
const VoxelRenderer::Mesh& VoxelRenderer::Upload(const VoxModel& model, const VoxMesh& built) {
    // A freed model's address may come back with another model.
    if (auto old = mMeshes.find(&model); old != mMeshes.end()) {
        ReleaseMesh(old->second);
        mMeshes.erase(old);
    }
    ++mLastNewMeshes;
    Mesh mesh;
    mesh.mVoxelData = model.mVoxels.data();
    mesh.mSize[0] = model.mSizeX;
    mesh.mSize[1] = model.mSizeY;
    mesh.mSize[2] = model.mSizeZ;
    mesh.mLastUsedFrame = mFrame;
    mesh.mIndexCount = static_cast<GLsizei>(built.mIndices.size());
    // Bounding sphere of the box: its centre and half its diagonal. A box of 2 x 4 x 4 has a
    // diagonal of 6, so a radius of 3.
    mesh.mCenter = (built.mBoundsMin + built.mBoundsMax) * 0.5f;
    mesh.mRadius = (built.mBoundsMax - built.mBoundsMin).Length() * 0.5f;
    // An empty mesh gets an entry without GL objects; its index count of zero keeps it from being
    // drawn.
    if (!built.Empty()) {
        gl::GenVertexArrays(1, &mesh.mVertexArray);
        gl::BindVertexArray(mesh.mVertexArray);
        gl::GenBuffers(1, &mesh.mVertexBuffer);
        gl::BindBuffer(GL_ARRAY_BUFFER, mesh.mVertexBuffer);
        gl::BufferData(GL_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(built.mVertices.size() * sizeof(VoxVertex)),
                       built.mVertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(VoxVertex));
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                Offset(offsetof(VoxVertex, mPosition)));
        gl::EnableVertexAttribArray(1);
        // Not normalised: the shader gets whole texel counts and divides them by uAtlasSize.
        gl::VertexAttribPointer(1, 2, GL_UNSIGNED_SHORT, GL_FALSE, stride,
                                Offset(offsetof(VoxVertex, mUv)));
        gl::EnableVertexAttribArray(2);
        // Not normalised either; the shader brings the normal to unit length after turning it.
        gl::VertexAttribPointer(2, 3, GL_BYTE, GL_FALSE, stride,
                                Offset(offsetof(VoxVertex, mNormal)));
        gl::EnableVertexAttribArray(3);
        gl::VertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                Offset(offsetof(VoxVertex, mShade)));
        // Locations 4 to 8 advance once per instance. Their pointers are left to DrawBatches, as
        // the offset differs from batch to batch.
        for (GLuint location = kInstanceLocation; location < kInstanceLocation + 5; ++location) {
            gl::EnableVertexAttribArray(location);
            gl::VertexAttribDivisor(location, 1);
        }
        gl::GenBuffers(1, &mesh.mIndexBuffer);
        // Recorded in the vertex array, so it has to be bound before that is unbound below.
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.mIndexBuffer);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(built.mIndices.size() * sizeof(uint32_t)),
                       built.mIndices.data(), GL_STATIC_DRAW);
        gl::BindVertexArray(0);
        gl::GenTextures(1, &mesh.mAtlas);
        gl::BindTexture(GL_TEXTURE_2D, mesh.mAtlas);
        // Nearest keeps neighbouring faces' texels from bleeding into each other. The default
        // minifying filter would also need mipmaps, and only level 0 is given.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Power-of-two sizes for every atlas: the software rasteriser builds a
        // separate shader variant for textures that are not, and the first
        // frame would wait for each one; the faces' texel coordinates stay.
        const int textureWidth = PowerOfTwoAtLeast(built.mAtlasWidth);
        const int textureHeight = PowerOfTwoAtLeast(built.mAtlasHeight);
        // Allocates the padded size, then fills only the corner the atlas covers: an atlas of 100
        // x 40 lies in a texture of 128 x 64, whose remaining texels stay undefined.
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth, textureHeight, 0, GL_RGBA,
                       GL_UNSIGNED_BYTE, nullptr);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, built.mAtlasWidth, built.mAtlasHeight, GL_RGBA,
                          GL_UNSIGNED_BYTE, built.mAtlas.data());
        // The padded size, not the atlas's own, since the shader divides by it: texel 32 of a
        // width of 128 is at 0.25.
        mesh.mAtlasSize[0] = static_cast<float>(textureWidth);
        mesh.mAtlasSize[1] = static_cast<float>(textureHeight);
        // Counts the padding too: a 128 x 64 texture adds 128 * 64 * 4 = 32768 bytes.
        mesh.mBytes = built.mVertices.size() * sizeof(VoxVertex) +
                      built.mIndices.size() * sizeof(uint32_t) +
                      static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight) * 4;
    }
    // emplace would keep an existing entry, which is why the old one was erased first.
    return mMeshes.emplace(&model, mesh).first->second;
}

// The four objects are made together, so one name tells whether any exist. The reset makes a
// second call harmless.
void VoxelRenderer::ReleaseMesh(Mesh& mesh) {
    if (mesh.mVertexArray != 0) {
        gl::DeleteVertexArrays(1, &mesh.mVertexArray);
        gl::DeleteBuffers(1, &mesh.mVertexBuffer);
        gl::DeleteBuffers(1, &mesh.mIndexBuffer);
        gl::DeleteTextures(1, &mesh.mAtlas);
    }
    mesh = Mesh{};
}

// The model pointers serve only as keys here and are not followed, because a cached mesh can
// outlive its model.
void VoxelRenderer::EvictUnused() {
    std::vector<VoxMeshEviction::Entry> entries;
    entries.reserve(mMeshes.size());
    for (const auto& [model, mesh] : mMeshes) {
        entries.push_back({model, mesh.mBytes, mesh.mLastUsedFrame});
    }
    for (const VoxModel* model : mEviction.Choose(std::move(entries), mFrame)) {
        const auto it = mMeshes.find(model);
        ReleaseMesh(it->second);
        mMeshes.erase(it);
    }
}

// Runs after the frame's own models are drawn, so those get their meshes first. Its uploads count
// in mLastNewMeshes too.
void VoxelRenderer::PrepareUpcoming(const RenderFrame& frame) {
    if (frame.mUpcoming == nullptr || !mProgram.IsValid()) {
        return;
    }
    // Expected soon: kept as if drawn.
    for (const auto& model : *frame.mUpcoming) {
        if (auto it = mMeshes.find(model.get());
            it != mMeshes.end() && IsBuiltFrom(it->second, *model)) {
            it->second.mLastUsedFrame = mFrame;
        }
    }
    mPrefetch.Step(*frame.mUpcoming, [this](const VoxModel& model) { return HasMesh(model); });
    for (const auto& [model, mesh] : mPrefetch.TakeUpTo(kUploadBytesPerFrame)) {
        // The model may have got its mesh another way since it was queued; a second upload would
        // only replace it with the same.
        if (!HasMesh(*model)) {
            Upload(*model, mesh);
        }
    }
}

// Extends the last batch or opens a new one, and looks no further back, so the order of calls is
// the order of drawing. Meshes A, A, B give batches of first 0, count 2 and first 2, count 1; the
// size is read before the push, so it is the new instance's index.
void VoxelRenderer::AddInstance(const Mesh* mesh, const Mat4& world, const Color& tint,
                                bool blended) {
    Instance instance{};
    std::copy(std::begin(world.m), std::end(world.m), instance.mWorld);
    instance.mTint[0] = tint.r;
    instance.mTint[1] = tint.g;
    instance.mTint[2] = tint.b;
    // Opaque instances have an alpha of 1 or more, which is written as exactly 1.
    instance.mTint[3] = blended ? tint.a : 1.0f;
    const bool mirrored = Determinant3(world) < 0.0f;
    if (mBatches.empty() || mBatches.back().mMesh != mesh ||
        mBatches.back().mMirrored != mirrored || mBatches.back().mBlended != blended) {
        mBatches.push_back({mesh, mInstances.size(), 0, mirrored, blended});
    }
    mInstances.push_back(instance);
    ++mBatches.back().mCount;
}

void VoxelRenderer::BuildBatches(const RenderFrame& frame, const Mat4& view,
                                 const Mat4& viewProjection) {
    mInstances.clear();
    mBatches.clear();
    const ViewFrustum frustum(viewProjection);
    struct Opaque {
        const Mesh* mMesh;
        size_t mGroup;
        bool mMirrored;
        float mDepth;
        const ModelInstance* mSource;
    };
    mGroupOf.clear();
    std::vector<Opaque> opaque;
    std::vector<std::pair<const Mesh*, const ModelInstance*>> blended;
    for (const ModelInstance& model : frame.mModels) {
        if (model.mModel == nullptr || model.mTint.a <= 0.0f) {
            continue;
        }
        // Fetched before culling, as the bounds come from the mesh. Models out of view are
        // therefore meshed as well and stay marked as used.
        const Mesh* mesh = GetMesh(*model.mModel);
        if (mesh == nullptr) {
            continue;
        }
        const Vec3 center = model.mWorld.TransformPoint(mesh->mCenter);
        if (!frustum.SeesSphere(center, mesh->mRadius * MaxScale(model.mWorld))) {
            continue;
        }
        // Blended models keep the frame's order, so whoever fills the frame decides which lies
        // over which.
        if (model.mTint.a < 1.0f) {
            blended.emplace_back(mesh, &model);
        } else {
            // The size before insertion is the next free number, and emplace leaves a known mesh's
            // number alone: meshes A, B, A get groups 0, 1, 0.
            const size_t group = mGroupOf.emplace(mesh, mGroupOf.size()).first->second;
            opaque.push_back({mesh, group, Determinant3(model.mWorld) < 0.0f,
                              view.TransformPoint(center).z, &model});
        }
    }
    // Order among opaque models shows only where faces meet at one depth, so
    // group them by mesh, in the order the frame first names each: the same
    // scene draws the same picture whenever its meshes were made. Near ones
    // first inside a group, so hidden pixels fail the depth test early.
    std::sort(opaque.begin(), opaque.end(), [](const Opaque& a, const Opaque& b) {
        if (a.mGroup != b.mGroup) {
            return a.mGroup < b.mGroup;
        }
        // Splitting by mirroring before depth keeps a group to at most two batches; sorting by
        // depth first could alternate between them.
        return a.mMirrored != b.mMirrored ? a.mMirrored < b.mMirrored : a.mDepth < b.mDepth;
    });
    // Opaque ones go first, so blended ones are tested against finished depth and mixed over
    // finished colour.
    for (const Opaque& o : opaque) {
        AddInstance(o.mMesh, o.mSource->mWorld, o.mSource->mTint, false);
    }
    for (const auto& [mesh, source] : blended) {
        AddInstance(mesh, source->mWorld, source->mTint, true);
    }
}

// Needs a camera, which CanDraw has checked. Leaves mProgram in use for the atlas size DrawBatches
// sets per batch.
void VoxelRenderer::SetUniforms(const RenderFrame& frame, const Mat4& view,
                                const Mat4& viewProjection) {
    const Camera& camera = *frame.mCamera;
    // The view maps the eye to the origin, so its inverse maps the origin back to the eye.
    const Vec3 eye = view.Inverse().TransformPoint({});
    // The direction is the way the light travels; the shader wants the way towards it.
    const Vec3 toLight = Normalized(frame.mLighting.mDirection * -1.0f);
    const Lighting& l = frame.mLighting;
    mProgram.Use();
    gl::UniformMatrix4fv(mUniforms.mViewProjection, 1, GL_FALSE, viewProjection.m);
    gl::Uniform3f(mUniforms.mCameraPosition, eye.x, eye.y, eye.z);
    gl::Uniform3f(mUniforms.mToLight, toLight.x, toLight.y, toLight.z);
    gl::Uniform3f(mUniforms.mLightColor, l.mLightColor.r, l.mLightColor.g, l.mLightColor.b);
    gl::Uniform3f(mUniforms.mAmbientColor, l.mAmbientColor.r, l.mAmbientColor.g, l.mAmbientColor.b);
    gl::Uniform2f(mUniforms.mFog, l.mFogStart, l.mFogEnd);
    // Fog takes the background's colour, so distant models fade into what is behind them.
    const Color& fog = camera.mBackgroundColor;
    gl::Uniform3f(mUniforms.mFogColor, fog.r, fog.g, fog.b);
}

int VoxelRenderer::Draw(const RenderFrame& frame, float aspect) {
    // Advanced before anything is drawn, so meshes used now carry this frame's number.
    ++mFrame;
    mLastTriangles = 0;
    mLastNewMeshes = 0;
    const int calls = DrawModels(frame, aspect);
    PrepareUpcoming(frame);
    return calls;
}

int VoxelRenderer::DrawModels(const RenderFrame& frame, float aspect) {
    if (!mMeshingStarted) {
        StartMeshing(frame);
    }
    TakeNewMeshes();
    if (!CanDraw(frame)) {
        return 0;
    }
    const Mat4 view = frame.mCamera->GetViewMatrix();
    const Mat4 viewProjection = frame.mCamera->GetProjectionMatrix(aspect) * view;
    BuildBatches(frame, view, viewProjection);
    // Drops meshes nobody asked for; they are keyed by address, which another model could take
    // over later.
    mNewMeshes.clear();
    // Every 64th frame is enough for a limit of 600. It follows BuildBatches, which has just
    // stamped the meshes the batches point at.
    if (mFrame % 64 == 0) {
        EvictUnused();
    }
    if (mBatches.empty()) {
        return 0;
    }
    SetUniforms(frame, view, viewProjection);
    // Has to stay bound into DrawBatches, whose attribute pointers capture the buffer bound at the
    // time.
    gl::BindBuffer(GL_ARRAY_BUFFER, mInstanceBuffer);
    const size_t bytes = mInstances.size() * sizeof(Instance);
    mInstanceCapacity = std::max(bytes, mInstanceCapacity);
    // A fresh store each frame, so the driver need not wait for the last frame's draws.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mInstanceCapacity), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), mInstances.data());
    return DrawBatches();
}

int VoxelRenderer::DrawBatches() {
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::ActiveTexture(GL_TEXTURE0);
    int calls = 0;
    bool blending = false;
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    for (const Batch& batch : mBatches) {
        // Blended batches are all at the end, so this switch happens once and is not undone inside
        // the loop.
        if (batch.mBlended && !blending) {
            blending = true;
            gl::Enable(GL_BLEND);
            gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                  GL_ONE_MINUS_SRC_ALPHA);
            // Blended faces are still tested against depth but do not write it, so they cannot
            // hide blended ones drawn later.
            gl::DepthMask(GL_FALSE);
        }
        // The view keeps the world's orientation, so outside faces wind
        // clockwise on screen; a mirroring scale turns them around.
        gl::FrontFace(batch.mMirrored ? GL_CCW : GL_CW);
        gl::BindVertexArray(batch.mMesh->mVertexArray);
        // The draw call counts instances from zero, so the pointers are moved to the batch's first
        // one. Within it a matrix column takes 16 bytes: column 2 starts 32 bytes into mWorld.
        const size_t base = batch.mFirst * sizeof(Instance);
        const auto stride = static_cast<GLsizei>(sizeof(Instance));
        for (GLuint column = 0; column < 4; ++column) {
            gl::VertexAttribPointer(
                kInstanceLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                Offset(base + offsetof(Instance, mWorld) + column * 4 * sizeof(float)));
        }
        gl::VertexAttribPointer(kInstanceLocation + 4, 4, GL_FLOAT, GL_FALSE, stride,
                                Offset(base + offsetof(Instance, mTint)));
        gl::BindTexture(GL_TEXTURE_2D, batch.mMesh->mAtlas);
        gl::Uniform2f(mUniforms.mAtlasSize, batch.mMesh->mAtlasSize[0], batch.mMesh->mAtlasSize[1]);
        gl::DrawElementsInstanced(GL_TRIANGLES, batch.mMesh->mIndexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(batch.mCount));
        // 36 indices drawn for 5 instances count 12 * 5 = 60 triangles; the widening comes before
        // the product, so it cannot overflow 32 bits.
        mLastTriangles +=
            static_cast<int64_t>(batch.mMesh->mIndexCount / 3) * static_cast<int64_t>(batch.mCount);
        ++calls;
    }
    gl::BindVertexArray(0);
    // The depth mask also governs clearing, so left off it would keep the next depth clear from
    // working.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_DEPTH_TEST);
    return calls;
}

}  // namespace engine
