/*
 * Builds small voxel models from fill functions, runs them through VoxMesher::Build and checks the
 * resulting geometry, shading and colour atlas. The models use file axes, where z points up, while
 * the mesh uses world axes, where y does. Merging is judged by counting quads, since colour lives
 * in the atlas and must not split a side. The remaining tests walk the index list triangle by
 * triangle or look at single vertices for winding, corner shade and atlas coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/VoxMesher.h"
#include "engine/VoxModel.h"

using engine::Vec3;
using engine::VoxMesh;
using engine::VoxMesher;
using engine::VoxModel;

namespace {

// A fill value of 0 means no voxel; other values index the palette.
VoxModel MakeModel(int sx, int sy, int sz, const std::function<uint8_t(int, int, int)>& fill) {
    VoxModel model;
    model.mSizeX = sx;
    model.mSizeY = sy;
    model.mSizeZ = sz;
    model.mPalette = VoxModel::DefaultPalette();
    model.mVoxels.resize(static_cast<size_t>(sx * sy * sz));
    for (int z = 0; z < sz; ++z) {
        for (int y = 0; y < sy; ++y) {
            for (int x = 0; x < sx; ++x) {
                // x runs fastest, then y, then z. In a 3 x 3 x 2 model the voxel (1, 2, 1) sits at
                // 1 + 2 * 3 + 1 * 9 = 16.
                model.mVoxels[static_cast<size_t>(x + y * sx + z * sx * sy)] = fill(x, y, z);
            }
        }
    }
    return model;
}

// A quad is two triangles, hence six indices.
size_t QuadCount(const VoxMesh& mesh) {
    return mesh.mIndices.size() / 6;
}

Vec3 Position(const VoxMesh& mesh, uint32_t index) {
    const auto& p = mesh.mVertices[index].mPosition;
    return {p[0], p[1], p[2]};
}

float Shade(const engine::VoxVertex& v) {
    return static_cast<float>(v.mShade) / 255.0f;
}

// The atlas colour just inside a triangle corner, towards the triangle's middle.
uint32_t ColourNear(const VoxMesh& mesh, size_t firstIndex, size_t corner) {
    // A corner's UV lies on the border between texels, where truncating could pick a neighbour or
    // fall outside the atlas. Moving a tenth of the way to the centroid avoids that: with corners
    // (0, 0), (2, 0) and (0, 1), the corner (2, 0) becomes about (1.87, 0.03) and reads texel (1,
    // 0).
    float cx = 0.0f;
    float cy = 0.0f;
    for (size_t i = 0; i < 3; ++i) {
        cx += mesh.mVertices[mesh.mIndices[firstIndex + i]].mUv[0] / 3.0f;
        cy += mesh.mVertices[mesh.mIndices[firstIndex + i]].mUv[1] / 3.0f;
    }
    const auto& uv = mesh.mVertices[mesh.mIndices[firstIndex + corner]].mUv;
    const float x = uv[0] + (cx - uv[0]) * 0.1f;
    const float y = uv[1] + (cy - uv[1]) * 0.1f;
    return mesh.AtlasAt(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

TEST(VoxMesherTest, EmptyModelGivesEmptyMesh) {
    // Two ways to be empty: no size at all, and 27 voxels that are all 0.
    EXPECT_TRUE(VoxMesher::Build(VoxModel{}).Empty());
    EXPECT_TRUE(VoxMesher::Build(MakeModel(3, 3, 3, [](int, int, int) { return 0; })).Empty());
}

TEST(VoxMesherTest, SolidBoxesMergeIntoOneQuadPerSide) {
    struct Case {
        int sx, sy, sz;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 1}, Case{4, 3, 2}, Case{8, 8, 8}}) {
        const VoxMesh mesh =
            VoxMesher::Build(MakeModel(c.sx, c.sy, c.sz, [](int, int, int) { return 1; }));
        EXPECT_EQ(QuadCount(mesh), 6u) << c.sx << "x" << c.sy << "x" << c.sz;
        // Four vertices for each of six quads, so sides share none: a box corner needs a different
        // normal on each side. The 8 x 8 x 8 box has 384 outer voxel faces and still must come
        // down to these 24 vertices.
        EXPECT_EQ(mesh.mVertices.size(), 24u);
    }
}

TEST(VoxMesherTest, SpeckledColoursStillMergeIntoOneQuadPerSide) {
    const VoxMesh mesh = VoxMesher::Build(MakeModel(6, 5, 4, [](int x, int y, int z) {
        // The values run from 1 to 5 and never reach 0, so the box stays solid while its colours
        // vary.
        return static_cast<uint8_t>(1 + (x * 7 + y * 3 + z) % 5);
    }));
    EXPECT_EQ(QuadCount(mesh), 6u);
}

TEST(VoxMesherTest, FileAxesMapToWorldWithOriginAtFootprintCentre) {
    // x = 2 across, y = 1 deep, z = 3 up.
    const VoxMesh mesh = VoxMesher::Build(MakeModel(2, 1, 3, [](int, int, int) { return 1; }));
    // Width 2 is centred to -1..1 and depth 1 to -0.5..0.5, while height is not centred and runs
    // 0..3 from the ground.
    EXPECT_EQ(mesh.mBoundsMin, (Vec3{-1.0f, 0.0f, -0.5f}));
    EXPECT_EQ(mesh.mBoundsMax, (Vec3{1.0f, 3.0f, 0.5f}));
}

TEST(VoxMesherTest, FileYBecomesWorldZ) {
    // One voxel at the far end of file y sits at world +z.
    const VoxMesh mesh =
        VoxMesher::Build(MakeModel(1, 4, 1, [](int, int y, int) { return y == 3 ? 1 : 0; }));
    // The depth of 4 spans -2..2 in world z, so the voxel at y = 3 fills 1..2. Centring follows
    // the model's size and not the filled voxels, or this would be -0.5..0.5.
    EXPECT_FLOAT_EQ(mesh.mBoundsMin.z, 1.0f);
    EXPECT_FLOAT_EQ(mesh.mBoundsMax.z, 2.0f);
    EXPECT_FLOAT_EQ(mesh.mBoundsMax.y, 1.0f);
}

TEST(VoxMesherTest, TrianglesFaceAlongTheirNormals) {
    const VoxModel shapes[] = {
        MakeModel(1, 1, 1, [](int, int, int) { return 1; }),
        MakeModel(5, 4, 3,
                  [](int x, int y, int z) { return static_cast<uint8_t>((x + y + z) % 3); }),
        MakeModel(6, 6, 6,
                  [](int x, int y, int z) {
                      // A rough ball: voxels whose squared distance from (3, 3, 3) is below 8,
                      // which gives stepped sides facing all ways.
                      return (x - 3) * (x - 3) + (y - 3) * (y - 3) + (z - 3) * (z - 3) < 8 ? 7 : 0;
                  }),
    };
    for (const VoxModel& model : shapes) {
        const VoxMesh mesh = VoxMesher::Build(model);
        ASSERT_FALSE(mesh.Empty());
        for (size_t i = 0; i < mesh.mIndices.size(); i += 3) {
            const Vec3 a = Position(mesh, mesh.mIndices[i]);
            const Vec3 e1 = Position(mesh, mesh.mIndices[i + 1]) - a;
            const Vec3 e2 = Position(mesh, mesh.mIndices[i + 2]) - a;
            // The cross product of the edges points to the side from which the triangle winds
            // counter-clockwise. Edges (0, 0, 1) and (1, 0, 0) give (0, 1, 0), which agrees with
            // an upward normal. A triangle without area gives 0 and fails too.
            const Vec3 cross{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z,
                             e1.x * e2.y - e1.y * e2.x};
            const auto& n = mesh.mVertices[mesh.mIndices[i]].mNormal;
            EXPECT_GT(cross.x * n[0] + cross.y * n[1] + cross.z * n[2], 0.0f)
                << "triangle " << i / 3;
        }
    }
}

TEST(VoxMesherTest, CornersNextToAWallAreDarker) {
    // A 3 x 3 floor with a post in the middle: the floor's top corners that
    // touch the post are occluded, its outer corners are not.
    const VoxMesh mesh = VoxMesher::Build(MakeModel(3, 3, 2, [](int x, int y, int z) {
        return static_cast<uint8_t>(z == 0 || (x == 1 && y == 1) ? 1 : 0);
    }));
    const float topShade = VoxMesher::FaceShade(5);
    // Without this flag the test would pass even if no vertex lay at the post's foot.
    bool sawOccluded = false;
    for (const auto& v : mesh.mVertices) {
        // The floor is one voxel thick, so its top is at world y = 1; the post's top faces up as
        // well but lies at y = 2.
        if (v.mNormal[1] != 1 || v.mPosition[1] != 1.0f) {
            continue;  // only the floor's top
        }
        // The 3 x 3 floor spans -1.5..1.5 and the middle cell -0.5..0.5, so these values pick out
        // the floor's own corners and the post's foot.
        const bool outerCorner =
            std::abs(v.mPosition[0]) == 1.5f && std::abs(v.mPosition[2]) == 1.5f;
        const bool touchesPost =
            std::abs(v.mPosition[0]) == 0.5f && std::abs(v.mPosition[2]) == 0.5f;
        if (outerCorner) {
            // Shade is stored as a byte, so rounding may move it by one step of 1/255.
            EXPECT_NEAR(Shade(v), topShade, 1.0f / 255.0f);
        }
        if (touchesPost) {
            EXPECT_LT(Shade(v), topShade * 0.9f);
            sawOccluded = true;
        }
    }
    EXPECT_TRUE(sawOccluded);
}

TEST(VoxMesherTest, AtlasHoldsEachVoxelFaceColourUnderItsCorner) {
    // Two voxels side by side along x, red at x = 0 and blue at x = 1.
    VoxModel model =
        MakeModel(2, 1, 1, [](int x, int, int) { return static_cast<uint8_t>(x == 0 ? 5 : 6); });
    // Red is in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red and
    // 0xFFFF0000 opaque blue.
    model.mPalette[5] = 0xFF0000FFu;
    model.mPalette[6] = 0xFFFF0000u;
    const VoxMesh mesh = VoxMesher::Build(model);
    ASSERT_FALSE(mesh.Empty());
    ASSERT_EQ(mesh.mAtlas.size(), static_cast<size_t>(mesh.mAtlasWidth * mesh.mAtlasHeight));
    for (size_t t = 0; t < mesh.mIndices.size(); t += 3) {
        for (size_t c = 0; c < 3; ++c) {
            // The pair spans -1..1 in x, so the sign of a corner's x tells which voxel it belongs
            // to, even on a quad covering both.
            const float x = mesh.mVertices[mesh.mIndices[t + c]].mPosition[0];
            EXPECT_EQ(ColourNear(mesh, t, c), x < 0.0f ? 0xFF0000FFu : 0xFFFF0000u)
                << "triangle " << t / 3;
        }
    }
}

TEST(VoxMesherTest, UvsStayInsideTheAtlas) {
    const VoxMesh mesh = VoxMesher::Build(MakeModel(7, 5, 9, [](int x, int y, int z) {
        return static_cast<uint8_t>((x * y + z) % 4 == 0 ? 0 : 1 + (x + z) % 3);
    }));
    for (const auto& v : mesh.mVertices) {
        // Equality is allowed because a corner's UV may lie on the far edge of the last texel.
        EXPECT_LE(v.mUv[0], mesh.mAtlasWidth);
        EXPECT_LE(v.mUv[1], mesh.mAtlasHeight);
    }
}
