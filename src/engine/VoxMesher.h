#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct VoxModel;

// One corner of a voxel face, in model space of the engine's world axes.
struct VoxVertex {
    float mPosition[3];
    uint8_t mColor[4];  // palette colour; alpha = face shade times ambient occlusion
    int8_t mNormal[4];  // unit axis, w unused
};

struct VoxMesh {
    std::vector<VoxVertex> mVertices;
    // Triangles wound so that cross(b - a, c - a) points along the face normal.
    std::vector<uint32_t> mIndices;
    Vec3 mBoundsMin;
    Vec3 mBoundsMax;

    bool Empty() const { return mIndices.empty(); }
};

// Turns a voxel model into as few quads as possible: faces between solid and
// empty cells, merged greedily where colour and corner shading agree. File x
// maps to world x, file y to world z and file z to world y, with the origin
// at the centre of the footprint at the bottom.
class VoxMesher {
public:
    static VoxMesh Build(const VoxModel& model);
    // Brightness of an ambient-occlusion level (0 = corner closed in, 3 = open).
    static float OcclusionBrightness(int level);
    // Fixed shade of a face by its direction (0..5 = -x, +x, -y, +y, -z, +z in file axes).
    static float FaceShade(int direction);
};

}  // namespace engine
