/*
 * Builds a mesh in three stages. Six passes over a shared grid of solid cells, one for each axis
 * and direction, collect merged quads; the packer then gives each quad a place in the atlas and
 * copies its colours there; last, the writer turns the quads into vertices, indices and bounds.
 * Everything stays in file axes until the writer swaps y and z. The order matters: a slice is
 * filled before it is merged, and quads are packed before they are written, because texture
 * coordinates come from the atlas position.
 */
#include "engine/VoxMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "engine/VoxModel.h"

namespace engine {

namespace {

constexpr std::array<float, 4> kOcclusionBrightness = {0.52f, 0.68f, 0.84f, 1.0f};
// -x, +x, -y, +y, -z (underside), +z (top), in file axes.
constexpr std::array<float, 6> kFaceShade = {0.80f, 0.80f, 0.90f, 0.90f, 0.60f, 1.0f};
// Texels repeated around each quad's colours, so sampling at an edge stays inside.
constexpr int kPadding = 1;

// What must agree for neighbouring cells to share a quad. Colour is not part of it, so cells of
// different colours still merge and keep their colours in the atlas. A default key means there is
// no face.
struct FaceKey {
    bool mSolid = false;
    std::array<uint8_t, 4> mOcclusion{};

    bool operator==(const FaceKey&) const = default;
};

using Cell = std::array<int, 3>;

// A merged face waiting for its place in the atlas.
struct PendingQuad {
    std::array<Vec3, 4> mCorners;  // file space: (u-, v-), (u+, v-), (u+, v+), (u-, v+)
    int mAxis = 0;
    int mSign = 1;
    std::array<uint8_t, 4> mOcclusion{};
    int mWidth = 0;  // cells along u
    int mHeight = 0;
    std::vector<uint32_t> mColors;  // mWidth * mHeight, u fastest
    int mAtlasX = 0;                // of the first colour, inside the padding
    int mAtlasY = 0;
};

// Which cells are solid, inside a border of empty ones: every neighbour a
// face asks about (one step along each axis at most) is a plain lookup.
class Occupancy {
public:
    // The grid starts out empty and only model cells are written, so the border stays 0. A 2 x 2 x
    // 2 model takes 4 * 4 * 4 = 64 entries.
    explicit Occupancy(const VoxModel& model)
        : mStrideY(static_cast<size_t>(model.mSizeX) + 2),
          mStrideZ(mStrideY * (static_cast<size_t>(model.mSizeY) + 2)),
          mSolid(mStrideZ * (static_cast<size_t>(model.mSizeZ) + 2), 0) {
        for (int z = 0; z < model.mSizeZ; ++z) {
            for (int y = 0; y < model.mSizeY; ++y) {
                for (int x = 0; x < model.mSizeX; ++x) {
                    mSolid[Index({x, y, z})] = model.At(x, y, z) != 0 ? 1 : 0;
                }
            }
        }
    }

    // Steps between neighbours along x, y and z.
    std::array<ptrdiff_t, 3> Strides() const {
        return {1, static_cast<ptrdiff_t>(mStrideY), static_cast<ptrdiff_t>(mStrideZ)};
    }
    // Takes coordinates from -1 up to the size, as the + 1 steps over the border. For a 2 x 2 x 2
    // model the strides are 4 and 16, so cell (0, 0, 0) is at 1 + 4 + 16 = 21.
    size_t Index(const Cell& c) const {
        return static_cast<size_t>(c[0] + 1) + static_cast<size_t>(c[1] + 1) * mStrideY +
               static_cast<size_t>(c[2] + 1) * mStrideZ;
    }
    bool At(ptrdiff_t index) const { return mSolid[static_cast<size_t>(index)] != 0; }

private:
    size_t mStrideY;
    size_t mStrideZ;
    std::vector<uint8_t> mSolid;
};

// Two solid sides close the corner whatever the third cell holds, so that case is 0 and the count
// below never gets under 1. One side plus the corner cell gives 3 - 2 = 1.
int OcclusionLevel(bool side1, bool side2, bool corner) {
    if (side1 && side2) {
        return 0;
    }
    return 3 - (static_cast<int>(side1) + static_cast<int>(side2) + static_cast<int>(corner));
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The faces of one slice across an axis, looking one way along it.
class SliceMesher {
public:
    // The in-plane axes follow the face axis in a cycle: axis 1 (y) gives u = 2 (z) and v = 0 (x).
    // The model and the grid are held by reference and must outlive the mesher.
    SliceMesher(const VoxModel& model, const Occupancy& solid, int axis, int sign)
        : mModel(model),
          mSolid(solid),
          mStrides(solid.Strides()),
          mAxis(static_cast<size_t>(axis)),
          mU((mAxis + 1) % 3),
          mV((mAxis + 2) % 3),
          mSign(sign) {
        const std::array<int, 3> size{model.mSizeX, model.mSizeY, model.mSizeZ};
        mSliceCount = size[mAxis];
        mWidth = size[mU];
        mHeight = size[mV];
        mMask.assign(static_cast<size_t>(mWidth * mHeight), FaceKey{});
        mColors.assign(mMask.size(), 0);
    }

    int SliceCount() const { return mSliceCount; }

    // Overwrites the whole mask, so one mesher can serve slice after slice. Colours of cells
    // without a face keep values from earlier slices.
    void Fill(int slice) {
        for (int k = 0; k < mHeight; ++k) {
            Cell cell{};
            cell[mAxis] = slice;
            cell[mV] = k;
            ptrdiff_t index = static_cast<ptrdiff_t>(mSolid.Index(cell));
            for (int j = 0; j < mWidth; ++j, index += mStrides[mU]) {
                const FaceKey key = FaceOf(index);
                At(j, k) = key;
                // Only a face's colour is ever read.
                if (key.mSolid) {
                    cell[mU] = j;
                    mColors[Index(j, k)] = mModel.mPalette[mModel.At(cell[0], cell[1], cell[2])];
                }
            }
        }
    }

    // Greedy merge: grow along u, then along v while whole rows match.
    void Merge(int slice, std::vector<PendingQuad>& out) {
        for (int k = 0; k < mHeight; ++k) {
            for (int j = 0; j < mWidth;) {
                // Cells taken by an earlier quad were reset, so they read as empty here and no
                // face goes out twice.
                const FaceKey key = At(j, k);
                if (!key.mSolid) {
                    ++j;
                    continue;
                }
                int w = 1;
                while (j + w < mWidth && At(j + w, k) == key) {
                    ++w;
                }
                int h = 1;
                // The width is fixed by now, and a row joins only if all w cells match. In a
                // uniform 3 x 2 slice w reaches 3, then h reaches 2, and one quad covers six
                // cells.
                while (k + h < mHeight && RowMatches(j, k + h, w, key)) {
                    ++h;
                }
                PendingQuad quad;
                // A cell fills slice to slice + 1 along the axis: cell 4 has its negative face at
                // 4 and its positive one at 5.
                const float plane = static_cast<float>(slice + (mSign > 0 ? 1 : 0));
                quad.mCorners = {Corner(plane, j, k), Corner(plane, j + w, k),
                                 Corner(plane, j + w, k + h), Corner(plane, j, k + h)};
                quad.mAxis = static_cast<int>(mAxis);
                quad.mSign = mSign;
                quad.mOcclusion = key.mOcclusion;
                quad.mWidth = w;
                quad.mHeight = h;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        quad.mColors.push_back(mColors[Index(j + x, k + y)]);
                        At(j + x, k + y) = FaceKey{};
                    }
                }
                out.push_back(std::move(quad));
                j += w;
            }
        }
    }

private:
    size_t Index(int j, int k) const { return static_cast<size_t>(j + k * mWidth); }
    FaceKey& At(int j, int k) { return mMask[Index(j, k)]; }

    bool RowMatches(int j, int k, int w, const FaceKey& key) {
        for (int x = 0; x < w; ++x) {
            if (!(At(j + x, k) == key)) {
                return false;
            }
        }
        return true;
    }

    // The face of the cell at `index` (in the occupancy grid) towards mSign.
    FaceKey FaceOf(ptrdiff_t index) const {
        FaceKey key;
        // For a cell at the model's edge this lands in the empty border, so outer faces are kept.
        const ptrdiff_t outside = index + mSign * mStrides[mAxis];
        if (!mSolid.At(index) || mSolid.At(outside)) {
            return key;
        }
        key.mSolid = true;
        // Same order as PendingQuad::mCorners, so each level belongs to the corner with that
        // index.
        constexpr std::array<std::array<int, 2>, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (size_t c = 0; c < 4; ++c) {
            const ptrdiff_t side1 = outside + kCorners[c][0] * mStrides[mU];
            const ptrdiff_t side2 = outside + kCorners[c][1] * mStrides[mV];
            const ptrdiff_t corner = side1 + kCorners[c][1] * mStrides[mV];
            key.mOcclusion[c] = static_cast<uint8_t>(
                OcclusionLevel(mSolid.At(side1), mSolid.At(side2), mSolid.At(corner)));
        }
        return key;
    }

    Vec3 Corner(float plane, int j, int k) const {
        std::array<float, 3> p{};
        p[mAxis] = plane;
        p[mU] = static_cast<float>(j);
        p[mV] = static_cast<float>(k);
        return {p[0], p[1], p[2]};
    }

    const VoxModel& mModel;
    const Occupancy& mSolid;
    std::array<ptrdiff_t, 3> mStrides;
    size_t mAxis;
    size_t mU;
    size_t mV;
    int mSign;
    int mSliceCount = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<FaceKey> mMask;
    std::vector<uint32_t> mColors;
};

// Rows of quads, tallest first, in an atlas about as wide as it is tall.
void PackAtlas(std::vector<PendingQuad>& quads, VoxMesh& mesh) {
    std::vector<size_t> order(quads.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return quads[a].mHeight > quads[b].mHeight; });
    size_t area = 0;
    int widest = 0;
    for (const PendingQuad& q : quads) {
        area += static_cast<size_t>((q.mWidth + 2 * kPadding) * (q.mHeight + 2 * kPadding));
        widest = std::max(widest, q.mWidth + 2 * kPadding);
    }
    int width = 16;
    // A quarter is added for the gaps that rows leave. A padded area of 1000 asks for 1250 texels;
    // 32 * 32 = 1024 falls short, so the width becomes 64.
    while (static_cast<size_t>(width) * static_cast<size_t>(width) < area + area / 4) {
        width *= 2;
    }
    // One long quad may still be wider than the square guess; this keeps a quad from overrunning
    // even an empty row.
    width = std::max(width, widest);
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (size_t i : order) {
        PendingQuad& q = quads[i];
        const int w = q.mWidth + 2 * kPadding;
        // With the tallest first, the first quad of a row sets its height and the later ones fit
        // within it.
        if (x + w > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        q.mAtlasX = x + kPadding;
        q.mAtlasY = y + kPadding;
        x += w;
        rowHeight = std::max(rowHeight, q.mHeight + 2 * kPadding);
    }
    mesh.mAtlasWidth = width;
    mesh.mAtlasHeight = std::max(y + rowHeight, 1);
    mesh.mAtlas.assign(static_cast<size_t>(mesh.mAtlasWidth * mesh.mAtlasHeight), 0);
    for (const PendingQuad& q : quads) {
        // Runs kPadding texels past the quad on each side, and the clamps make those texels copies
        // of the nearest edge colour. A 1 x 1 quad fills 3 x 3 texels with its one colour.
        for (int ty = -kPadding; ty < q.mHeight + kPadding; ++ty) {
            const int sy = std::clamp(ty, 0, q.mHeight - 1);
            for (int tx = -kPadding; tx < q.mWidth + kPadding; ++tx) {
                const int sx = std::clamp(tx, 0, q.mWidth - 1);
                mesh.mAtlas[static_cast<size_t>((q.mAtlasY + ty) * mesh.mAtlasWidth + q.mAtlasX +
                                                tx)] =
                    q.mColors[static_cast<size_t>(sy * q.mWidth + sx)];
            }
        }
    }
}

// Appends each quad as four vertices and six indices. The mesh must have no vertices at first, or
// the bounds would grow from whatever they held.
class QuadWriter {
public:
    QuadWriter(const VoxModel& model, VoxMesh& mesh) : mModel(model), mMesh(mesh) {}

    void Add(const PendingQuad& quad) {
        const int direction = quad.mAxis * 2 + (quad.mSign > 0 ? 1 : 0);
        std::array<int, 3> fileNormal{0, 0, 0};
        fileNormal[static_cast<size_t>(quad.mAxis)] = quad.mSign;
        // y and z change places as in ToWorld, so a file top face (+z) gets the normal (0, 1, 0).
        const Vec3 normal{static_cast<float>(fileNormal[0]), static_cast<float>(fileNormal[2]),
                          static_cast<float>(fileNormal[1])};
        const std::array<std::array<int, 2>, 4> uv{
            {{quad.mAtlasX, quad.mAtlasY},
             {quad.mAtlasX + quad.mWidth, quad.mAtlasY},
             {quad.mAtlasX + quad.mWidth, quad.mAtlasY + quad.mHeight},
             {quad.mAtlasX, quad.mAtlasY + quad.mHeight}}};
        const auto base = static_cast<uint32_t>(mMesh.mVertices.size());
        std::array<Vec3, 4> world{};
        for (size_t i = 0; i < 4; ++i) {
            world[i] = ToWorld(quad.mCorners[i]);
            const float shade = VoxMesher::FaceShade(direction) *
                                VoxMesher::OcclusionBrightness(quad.mOcclusion[i]);
            VoxVertex v{};
            v.mPosition[0] = world[i].x;
            v.mPosition[1] = world[i].y;
            v.mPosition[2] = world[i].z;
            v.mUv[0] = static_cast<uint16_t>(uv[i][0]);
            v.mUv[1] = static_cast<uint16_t>(uv[i][1]);
            v.mNormal[0] = static_cast<int8_t>(normal.x);
            v.mNormal[1] = static_cast<int8_t>(normal.y);
            v.mNormal[2] = static_cast<int8_t>(normal.z);
            // Adding 0.5 rounds to the nearest step: an x face at level 2 gives 0.80 * 0.84 * 255
            // = 171.36, stored as 171.
            v.mShade = static_cast<uint8_t>(std::clamp(shade, 0.0f, 1.0f) * 255.0f + 0.5f);
            mMesh.mVertices.push_back(v);
            Grow(world[i]);
        }
        // Split along the diagonal that keeps a dark corner in one triangle.
        const auto& ao = quad.mOcclusion;
        // With levels 3, 0, 3, 3 the sums are 6 and 3, so the split runs from corner 0 to 2 and
        // dark corner 1 is in the first triangle alone. Equal sums split from 1 to 3.
        std::array<uint32_t, 6> order = ao[0] + ao[2] > ao[1] + ao[3]
                                            ? std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3}
                                            : std::array<uint32_t, 6>{1, 2, 3, 1, 3, 0};
        const Vec3 facing =
            Cross(world[order[1]] - world[order[0]], world[order[2]] - world[order[0]]);
        // Swapping y and z mirrors the quad, so the winding depends on the face's sign: a top face
        // comes out facing down and is turned here. Both triangles wind alike, so testing the
        // first decides for both.
        if (Dot(facing, normal) < 0.0f) {
            std::swap(order[1], order[2]);
            std::swap(order[4], order[5]);
        }
        for (uint32_t i : order) {
            mMesh.mIndices.push_back(base + i);
        }
    }

private:
    // Centres the footprint but leaves the height alone: with mSizeX 4, file x from 0 to 4 becomes
    // -2 to 2, while file z 0 stays at world y 0.
    Vec3 ToWorld(Vec3 file) const {
        return {file.x - static_cast<float>(mModel.mSizeX) * 0.5f, file.z,
                file.y - static_cast<float>(mModel.mSizeY) * 0.5f};
    }

    // Must run after the vertex is pushed: a count of 1 marks the first point, which sets both
    // bounds so that the default values do not widen the box.
    void Grow(Vec3 p) {
        if (mMesh.mVertices.size() == 1) {
            mMesh.mBoundsMin = p;
            mMesh.mBoundsMax = p;
            return;
        }
        mMesh.mBoundsMin = {std::min(mMesh.mBoundsMin.x, p.x), std::min(mMesh.mBoundsMin.y, p.y),
                            std::min(mMesh.mBoundsMin.z, p.z)};
        mMesh.mBoundsMax = {std::max(mMesh.mBoundsMax.x, p.x), std::max(mMesh.mBoundsMax.y, p.y),
                            std::max(mMesh.mBoundsMax.z, p.z)};
    }

    const VoxModel& mModel;
    VoxMesh& mMesh;
};

}  // namespace

float VoxMesher::OcclusionBrightness(int level) {
    return kOcclusionBrightness[static_cast<size_t>(std::clamp(level, 0, 3))];
}

float VoxMesher::FaceShade(int direction) {
    return kFaceShade[static_cast<size_t>(std::clamp(direction, 0, 5))];
}

VoxMesh VoxMesher::Build(const VoxModel& model) {
    VoxMesh mesh;
    if (model.Empty()) {
        return mesh;
    }
    std::vector<PendingQuad> quads;
    const Occupancy solid(model);
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            SliceMesher slices(model, solid, axis, sign);
            for (int slice = 0; slice < slices.SliceCount(); ++slice) {
                slices.Fill(slice);
                slices.Merge(slice, quads);
            }
        }
    }
    // Happens when the model has cells but all hold index 0: the mesh stays empty and gets no
    // atlas.
    if (quads.empty()) {
        return mesh;
    }
    PackAtlas(quads, mesh);
    QuadWriter writer(model, mesh);
    for (const PendingQuad& quad : quads) {
        writer.Add(quad);
    }
    return mesh;
}

}  // namespace engine
