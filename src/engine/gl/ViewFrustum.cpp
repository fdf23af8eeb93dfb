/*
 * Takes the six clip planes out of a view-projection matrix and tests spheres against them. The
 * constructor leaves the normals pointing inwards and of unit length, so SeesSphere can compare a
 * signed distance directly with the radius. A sphere just outside a corner may still pass, which
 * costs only a needless draw.
 */
#include "engine/gl/ViewFrustum.h"

namespace engine {

ViewFrustum::ViewFrustum(const Mat4& m) {
    // Clip space keeps -w <= x, y, z <= w: each plane is row 3 plus or minus a row.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            Plane& p = mPlanes[static_cast<size_t>(axis * 2 + side)];
            p.mNormal = {m.At(3, 0) + sign * m.At(axis, 0), m.At(3, 1) + sign * m.At(axis, 1),
                         m.At(3, 2) + sign * m.At(axis, 2)};
            p.mDistance = m.At(3, 3) + sign * m.At(axis, 3);
            const float length = p.mNormal.Length();
            if (length > 0.0f) {
                p.mNormal = p.mNormal * (1.0f / length);
                p.mDistance /= length;
            }
        }
    }
}

bool ViewFrustum::SeesSphere(Vec3 c, float radius) const {
    for (const Plane& p : mPlanes) {
        if (p.mNormal.x * c.x + p.mNormal.y * c.y + p.mNormal.z * c.z + p.mDistance < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
