#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/VoxMeshEviction.h"
#include "engine/VoxMeshPrefetch.h"
#include "engine/VoxMesher.h"
#include "engine/gl/GlProgram.h"

namespace engine {

struct RenderFrame;
struct VoxModel;

// Draws the frame's voxel models: each model meshed once into its own
// buffers, every model's instances in one instanced call, opaque ones first,
// then the see-through ones in the frame's back-to-front order. The frame's
// upcoming models are meshed ahead on a helper and uploaded a few a frame.
class VoxelRenderer {
public:
    VoxelRenderer();
    ~VoxelRenderer();
    VoxelRenderer(const VoxelRenderer&) = delete;
    VoxelRenderer& operator=(const VoxelRenderer&) = delete;

    bool Init(GlProfile profile, std::string& error);
    // The program's sources, for telling one build's shaders from another's.
    static std::string ShaderSources();
    // Starts meshing the frame's models that have no mesh yet on helper
    // threads; Draw waits for them (and starts them itself when not asked to).
    void StartMeshing(const RenderFrame& frame);
    // Returns the draw calls issued.
    int Draw(const RenderFrame& frame, float aspect);
    size_t GetCachedMeshCount() const { return mMeshes.size(); }
    // Meshes this frame made from models: the ones it drew and the upcoming ones it uploaded.
    int GetLastNewMeshes() const { return mLastNewMeshes; }
    bool HasMesh(const VoxModel& model) const { return FindMesh(model) != nullptr; }
    // Upcoming models meshed but not uploaded yet.
    size_t GetPrefetchedCount() const { return mPrefetch.GetReadyCount(); }
    int64_t GetLastTriangles() const { return mLastTriangles; }

private:
    struct Mesh {
        // What the cache entry was built from, so a new model at a freed
        // model's address is not mistaken for it.
        const uint8_t* mVoxelData = nullptr;
        int mSize[3] = {0, 0, 0};
        GLuint mVertexArray = 0;
        GLuint mVertexBuffer = 0;
        GLuint mIndexBuffer = 0;
        GLuint mAtlas = 0;  // the faces' voxel colours
        float mAtlasSize[2] = {1.0f, 1.0f};
        GLsizei mIndexCount = 0;
        size_t mBytes = 0;  // buffers and atlas
        Vec3 mCenter;       // bounding sphere, model space
        float mRadius = 0.0f;
        uint64_t mLastUsedFrame = 0;
    };
    struct Instance {
        float mWorld[16];
        float mTint[4];
    };
    struct Batch {
        const Mesh* mMesh = nullptr;
        size_t mFirst = 0;
        size_t mCount = 0;
        bool mMirrored = false;
        bool mBlended = false;
    };

    static bool IsBuiltFrom(const Mesh& mesh, const VoxModel& model);
    bool CanDraw(const RenderFrame& frame) const;
    int DrawModels(const RenderFrame& frame, float aspect);
    // Takes the meshes StartMeshing began.
    void TakeNewMeshes();
    const Mesh* FindMesh(const VoxModel& model) const;
    const Mesh* GetMesh(const VoxModel& model);
    const Mesh& Upload(const VoxModel& model, const VoxMesh& built);
    // Keeps the upcoming models' meshes, meshes the missing ones ahead and uploads a few.
    void PrepareUpcoming(const RenderFrame& frame);
    void ReleaseMesh(Mesh& mesh);
    void EvictUnused();
    void BuildBatches(const RenderFrame& frame, const Mat4& view, const Mat4& viewProjection);
    void AddInstance(const Mesh* mesh, const Mat4& world, const Color& tint, bool blended);
    void SetUniforms(const RenderFrame& frame, const Mat4& view, const Mat4& viewProjection);
    int DrawBatches();

    // Looked up once, when the program is built.
    struct Uniforms {
        GLint mViewProjection = -1;
        GLint mCameraPosition = -1;
        GLint mToLight = -1;
        GLint mLightColor = -1;
        GLint mAmbientColor = -1;
        GLint mFog = -1;
        GLint mFogColor = -1;
        GLint mAtlasSize = -1;
    };

    GlProgram mProgram;
    Uniforms mUniforms;
    GLuint mInstanceBuffer = 0;
    size_t mInstanceCapacity = 0;
    std::unordered_map<const VoxModel*, Mesh> mMeshes;
    bool mMeshingStarted = false;
    std::vector<const VoxModel*> mMeshingModels;
    std::future<std::vector<VoxMesh>> mMeshing;
    // Built by StartMeshing's jobs, uploaded by GetMesh.
    std::unordered_map<const VoxModel*, VoxMesh> mNewMeshes;
    VoxMeshPrefetch mPrefetch;
    VoxMeshEviction mEviction;
    // Each opaque mesh's place in the frame's draw order, kept for its room.
    std::unordered_map<const Mesh*, size_t> mGroupOf;
    std::vector<Instance> mInstances;
    std::vector<Batch> mBatches;
    uint64_t mFrame = 0;
    int64_t mLastTriangles = 0;
    int mLastNewMeshes = 0;
};

}  // namespace engine
