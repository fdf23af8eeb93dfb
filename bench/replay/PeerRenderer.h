#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/RenderFrame.h"
#include "engine/gl/GlProgram.h"

// The plain OpenGL program the game's frames are measured against: the same
// meshes and the same instance list, one instanced draw per model, no
// engine around it (no culling, no sorting, no interface).
class PeerRenderer {
public:
    PeerRenderer() = default;
    ~PeerRenderer();
    PeerRenderer(const PeerRenderer&) = delete;
    PeerRenderer& operator=(const PeerRenderer&) = delete;

    bool Init(engine::GlProfile profile, std::string& error);
    // Meshes and uploads the frame's new models, as a program that loads its
    // meshes before it draws: this part is not the peer's frame time.
    void Prepare(const engine::RenderFrame& frame);
    void Draw(const engine::RenderFrame& frame, int width, int height);

private:
    struct Mesh {
        GLuint mVertexArray = 0;
        GLuint mBuffers[2] = {0, 0};
        GLuint mAtlas = 0;
        GLsizei mIndexCount = 0;
        float mAtlasSize[2] = {1.0f, 1.0f};
    };

    const Mesh& GetMesh(const engine::VoxModel& model);

    engine::GlProgram mProgram;
    GLint mViewProjection = -1;
    GLint mAtlasSize = -1;
    GLuint mInstanceBuffer = 0;
    std::unordered_map<const engine::VoxModel*, Mesh> mMeshes;
    std::unordered_map<const engine::VoxModel*, std::vector<float>> mGroups;
    std::vector<float> mInstances;
};
