#pragma once

#include <array>

#include "engine/Math.h"

namespace engine {

// The six planes of a view-projection's clip volume, for skipping models
// that cannot show.
class ViewFrustum {
public:
    explicit ViewFrustum(const Mat4& viewProjection);
    bool SeesSphere(Vec3 center, float radius) const;

private:
    struct Plane {
        Vec3 mNormal;
        float mDistance = 0.0f;
    };
    std::array<Plane, 6> mPlanes;
};

}  // namespace engine
