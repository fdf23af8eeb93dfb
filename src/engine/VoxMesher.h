#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct VoxModel;

// One corner of a face, in model space of the engine's world axes.
struct VoxVertex {
    float mPosition[3];
    uint16_t mUv[2];    // texel coordinates in the mesh's colour atlas
    int8_t mNormal[3];  // unit axis
    uint8_t mShade;     // face shade times ambient occlusion, 255 = full light
};

// A model's faces: merged quads whose voxel colours come from a small
// picture, so a speckled surface is still only a few quads.
struct VoxMesh {
    std::vector<VoxVertex> mVertices;
    // Triangles wound so that cross(b - a, c - a) points along the face normal.
    std::vector<uint32_t> mIndices;
    int mAtlasWidth = 0;
    int mAtlasHeight = 0;
    std::vector<uint32_t> mAtlas;  // RGBA8 texels (palette packing), row-major
    Vec3 mBoundsMin;
    Vec3 mBoundsMax;

    bool Empty() const { return mIndices.empty(); }
    uint32_t AtlasAt(int x, int y) const {
        return mAtlas[static_cast<size_t>(y * mAtlasWidth + x)];
    }
};

// Turns a voxel model into as few quads as possible: faces between solid and
// empty cells, merged greedily where the corner shading agrees; colours go
// into the atlas, one texel per voxel face. File x maps to world x, file y to
// world z and file z to world y, with the origin at the centre of the
// footprint at the bottom.
class VoxMesher {
public:
    static VoxMesh Build(const VoxModel& model);
    // Brightness of an ambient-occlusion level (0 = corner closed in, 3 = open).
    static float OcclusionBrightness(int level);
    // Fixed shade of a face by its direction (0..5 = -x, +x, -y, +y, -z, +z in file axes).
    static float FaceShade(int direction);
};

}  // namespace engine
