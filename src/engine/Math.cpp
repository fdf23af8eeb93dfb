/*
 * Builds and combines the 4x4 matrices that move points from object to world to clip space. Points
 * are columns, so translation sits in column 3 and in A * B the right-hand B acts first. The
 * builders start from the identity a new Mat4 holds and set only the cells that differ. Angles are
 * in degrees throughout.
 */
#include "engine/Math.h"

namespace engine {

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

// A positive angle turns +Y towards +Z; at 90 degrees (0, 1, 0) becomes (0, 0, 1).
Mat4 Mat4::RotateX(float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    Mat4 r;
    r.At(1, 1) = c;
    r.At(1, 2) = -s;
    r.At(2, 1) = s;
    r.At(2, 2) = c;
    return r;
}

// The sine signs are the other way round from X and Z: a positive angle turns +Z towards +X, and
// so +X towards -Z.
Mat4 Mat4::RotateY(float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    Mat4 r;
    r.At(0, 0) = c;
    r.At(0, 2) = s;
    r.At(2, 0) = -s;
    r.At(2, 2) = c;
    return r;
}

// A positive angle turns +X towards +Y.
Mat4 Mat4::RotateZ(float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    Mat4 r;
    r.At(0, 0) = c;
    r.At(0, 1) = -s;
    r.At(1, 0) = s;
    r.At(1, 1) = c;
    return r;
}

Mat4 Mat4::RotateEuler(Vec3 degrees) {
    return TRS({}, degrees, {1.0f, 1.0f, 1.0f});
}

// Translate(t) * RotateY * RotateX * RotateZ * Scale(s) written out: every
// object's matrix is rebuilt each frame, and the products of the five
// matrices cost several times more. The terms keep the products' order, so
// the result is the same to the bit.
Mat4 Mat4::TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s) {
    const float cx = std::cos(eulerDegrees.x * kDegToRad);
    const float sx = std::sin(eulerDegrees.x * kDegToRad);
    const float cy = std::cos(eulerDegrees.y * kDegToRad);
    const float sy = std::sin(eulerDegrees.y * kDegToRad);
    const float cz = std::cos(eulerDegrees.z * kDegToRad);
    const float sz = std::sin(eulerDegrees.z * kDegToRad);
    // Both products appear in two cells each; grouping them as (sy * sx) and (cy * sx) is also the
    // order in which the full matrix product multiplies them.
    const float sysx = sy * sx;
    const float cysx = cy * sx;
    const float rotation[3][3] = {
        {cy * cz + sysx * sz, cy * -sz + sysx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cysx * sz, -sy * -sz + cysx * cz, cy * cx},
    };
    const float scale[3] = {s.x, s.y, s.z};
    const float translation[3] = {t.x, t.y, t.z};
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Scale acts before rotation, so it multiplies whole columns, not rows. With t = (5,
            // 0, 0), a yaw of 90 and a scale of 2, the point (0, 0, 1) grows to (0, 0, 2), turns
            // to (2, 0, 0) and lands at (7, 0, 0).
            r.At(row, col) = rotation[row][col] * scale[col];
        }
        r.At(row, 3) = translation[row];
    }
    return r;
}

// Maps view depth so that the near plane lands on -1 and the far plane on 1 after the divide by w.
// With near 1 and far 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 =
// 1. The planes must differ and aspect must not be 0, as both are divided by.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * 0.5f * kDegToRad);
    Mat4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // w becomes the view depth itself, which makes far things small; the identity's 1 in the
    // corner has to go, or it would be added to that depth.
    r.At(3, 2) = 1.0f;
    r.At(3, 3) = 0.0f;
    return r;
}

// Depth also runs from -1 to 1 here, but w stays 1, so size does not change with distance. With
// near 1 and far 3 the depth row is z - 2.
Mat4 Mat4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Mat4 r;
    r.At(0, 0) = 1.0f / (halfHeight * aspect);
    r.At(1, 1) = 1.0f / halfHeight;
    r.At(2, 2) = 2.0f / (farPlane - nearPlane);
    r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * o.At(k, col);
            }
            r.At(row, col) = sum;
        }
    }
    return r;
}

// Leaves the bottom row out, so the result is complete only for matrices whose w stays 1; a
// perspective matrix needs Project.
Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// For directions and offsets: translation is left out, but scale still changes the length.
Vec3 Mat4::TransformVector(Vec3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Vec3 Mat4::Project(Vec3 p, float* wOut) const {
    const Vec3 q = TransformPoint(p);
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    if (wOut != nullptr) {
        *wOut = w;
    }
    // No divide is possible at w = 0, so the undivided point comes back. With a Perspective matrix
    // a negative w means the point is behind the camera, yet the divided x and y look ordinary;
    // callers that care must read wOut.
    if (w == 0.0f) {
        return q;
    }
    return {q.x / w, q.y / w, q.z / w};
}

// Works for any invertible matrix, projections included: inv first collects the signed 3x3 minors,
// already transposed, and is then divided by the determinant.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of inv times the first column of the matrix gives the determinant, so the
    // minors are reused.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix with no inverse, such as one scaled by 0 along an axis, yields the identity and no
    // error. Only an exact 0 is caught; a tiny determinant still divides and gives very large
    // cells.
    if (det == 0.0f) {
        return r;
    }
    const float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) {
        r.m[i] = inv[i] * invDet;
    }
    return r;
}

}  // namespace engine
