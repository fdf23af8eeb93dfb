/*
 * Turns a voxel grid into a picture by casting one parallel ray per pixel. Render builds a camera
 * basis from two angles, scales the grid's projected bounding box to the picture and hands each
 * ray to Trace. Trace clips the ray to the box, steps cell by cell to the first filled one and
 * reports which axis it crossed last, which Render turns into a face shade.
 */
#include "IsoRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace voxgen {

namespace {

struct Vec3 {
    float x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Walks the grid from `origin` along `dir`; returns the face axis hit (0..2,
// negative for none) and the cell.
int Trace(const VoxModel& model, Vec3 origin, Vec3 dir, int& cx, int& cy, int& cz) {
    const float size[3] = {static_cast<float>(model.SizeX()),
                           static_cast<float>(model.SizeY()),
                           static_cast<float>(model.SizeZ())};
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    // Starting at 0 drops the part of the box behind the origin: a box wholly behind leaves tFar
    // negative and fails the test below.
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::max();
    int axis = -1;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces can't be divided by d; it misses unless it already
        // runs between them.
        if (std::fabs(d[a]) < 1e-6f) {
            if (o[a] < 0.0f || o[a] > size[a]) {
                return -1;
            }
            continue;
        }
        float t0 = (0.0f - o[a]) / d[a];
        float t1 = (size[a] - o[a]) / d[a];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        if (t0 > tNear) {
            tNear = t0;
            axis = a;
        }
        tFar = std::min(tFar, t1);
    }
    if (tNear > tFar) {
        return -1;
    }
    float p[3];
    int cell[3];
    int step[3];
    float tMax[3];
    float tDelta[3];
    for (int a = 0; a < 3; ++a) {
        // The small push past the entry face keeps floor from picking the cell on the wrong side
        // of it; clamp catches what rounding still leaves at an edge.
        p[a] = o[a] + d[a] * (tNear + 1e-4f);
        cell[a] = std::clamp(static_cast<int>(std::floor(p[a])), 0, static_cast<int>(size[a]) - 1);
        step[a] = d[a] > 0 ? 1 : -1;
        const float next = d[a] > 0 ? cell[a] + 1.0f : static_cast<float>(cell[a]);
        // Distances count from p, not from origin. Only their order matters, so the shared offset
        // does no harm.
        tMax[a] =
            std::fabs(d[a]) < 1e-6f ? std::numeric_limits<float>::max() : (next - p[a]) / d[a];
        tDelta[a] =
            std::fabs(d[a]) < 1e-6f ? std::numeric_limits<float>::max() : std::fabs(1.0f / d[a]);
    }
    if (axis < 0) {
        axis = 2;
    }
    while (true) {
        if (model.Filled(cell[0], cell[1], cell[2])) {
            cx = cell[0];
            cy = cell[1];
            cz = cell[2];
            return axis;
        }
        int a = 0;
        if (tMax[1] < tMax[a]) {
            a = 1;
        }
        if (tMax[2] < tMax[a]) {
            a = 2;
        }
        cell[a] += step[a];
        if (cell[a] < 0 || cell[a] >= static_cast<int>(size[a])) {
            return -1;
        }
        tMax[a] += tDelta[a];
        axis = a;
    }
}

}  // namespace

Image IsoRenderer::Render(const VoxModel& model, int width, int height, View view) {
    Image image(width, height);
    if (model.SizeX() == 0) {
        return image;
    }
    const float yaw = view.mYawDeg * 3.14159265f / 180.0f;
    const float pitch = view.mPitchDeg * 3.14159265f / 180.0f;
    // From the +y side (where buildings have their doors), a little to the
    // figures' front (-x), looking down.
    const Vec3 dir{
        std::sin(yaw) * std::cos(pitch), -std::cos(yaw) * std::cos(pitch), -std::sin(pitch)};
    const Vec3 right{-std::cos(yaw), -std::sin(yaw), 0.0f};
    const Vec3 up{
        std::sin(yaw) * std::sin(pitch), -std::cos(yaw) * std::sin(pitch), std::cos(pitch)};

    // Fit the box's corners to the picture.
    float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{(i & 1) ? static_cast<float>(model.SizeX()) : 0.0f,
                     (i & 2) ? static_cast<float>(model.SizeY()) : 0.0f,
                     (i & 4) ? static_cast<float>(model.SizeZ()) : 0.0f};
        minU = std::min(minU, Dot(c, right));
        maxU = std::max(maxU, Dot(c, right));
        minV = std::min(minV, Dot(c, up));
        maxV = std::max(maxV, Dot(c, up));
    }
    // The larger ratio wins so that both extents fit, with one pixel spare on each side. A 9 x 9 x
    // 12 model seen at yaw and pitch 0 in 64 x 64 gives 12 / 62, about 0.19 cells per pixel.
    const float scale = std::max((maxU - minU) / (width - 2), (maxV - minV) / (height - 2));
    const float midU = (minU + maxU) * 0.5f;
    const float midV = (minV + maxV) * 0.5f;
    // dir has unit length, so no corner lies further along it than the sum of the sizes; twice
    // that starts each ray outside the box.
    const float back = static_cast<float>(model.SizeX() + model.SizeY() + model.SizeZ()) * 2.0f;
    // Light from the upper left front.
    const float shadeOf[3][2] = {{0.9f, 0.7f}, {0.8f, 0.65f}, {0.55f, 1.0f}};

    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float u = midU + (px + 0.5f - width * 0.5f) * scale;
            const float v = midV - (py + 0.5f - height * 0.5f) * scale;
            const Vec3 origin = right * u + up * v + dir * (-back);
            int cx = 0, cy = 0, cz = 0;
            const int axis = Trace(model, origin, dir, cx, cy, cz);
            if (axis < 0) {
                continue;
            }
            const float d[3] = {dir.x, dir.y, dir.z};
            // A negative component means the ray met the high side. At the default angles dir is
            // about (0.43, -0.75, -0.5): x faces get 0.9, y faces 0.65 and tops 1.0.
            const float shade = shadeOf[axis][d[axis] < 0 ? 1 : 0];
            image.Set(px, py, model.ColourAt(cx, cy, cz).Shade(shade));
        }
    }
    return image;
}

}  // namespace voxgen
