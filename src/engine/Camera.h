#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Looks along its object's +Z. The front-most enabled camera (highest depth)
// draws the 3D view.
class Camera final : public Component {
public:
    ENGINE_CLONEABLE(Camera)

    Color mBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    float mFieldOfView = 60.0f;  // vertical, degrees
    float mNearPlane = 0.3f;
    float mFarPlane = 1000.0f;
    bool mOrthographic = false;
    float mOrthographicSize = 10.0f;  // half height
    int mDepth = 0;

    Mat4 GetViewMatrix() const;
    Mat4 GetProjectionMatrix(float aspect) const;
    // Screen pixels with the origin at the bottom left, z = distance in front
    // of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
};

}  // namespace engine
