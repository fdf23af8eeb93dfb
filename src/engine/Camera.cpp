/*
 * Builds the view and projection matrices of a camera and uses both to place world points on the
 * screen.
 */
#include "engine/Camera.h"

#include "engine/SceneObject.h"

namespace engine {

Mat4 Camera::GetViewMatrix() const {
    if (GetSceneObject() == nullptr) {
        return {};
    }
    const SceneObject& o = *GetSceneObject();
    // Scale of the rig must not distort the view.
    Mat4 rigid = Mat4::Translate(o.GetWorldPosition());
    Mat4 rotation;
    for (const SceneObject* p = &o; p != nullptr; p = p->GetParent()) {
        // Each parent's turn goes on the left, so the object's own rotation acts first and the
        // root's last.
        rotation = Mat4::RotateEuler(p->GetLocalEulerAngles()) * rotation;
    }
    return (rigid * rotation).Inverse();
}

Mat4 Camera::GetProjectionMatrix(float aspect) const {
    if (mOrthographic) {
        return Mat4::Orthographic(mOrthographicSize, aspect, mNearPlane, mFarPlane);
    }
    return Mat4::Perspective(mFieldOfView, aspect, mNearPlane, mFarPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const Vec3 view = GetViewMatrix().TransformPoint(world);
    float w = 0.0f;
    const Vec3 ndc = GetProjectionMatrix(aspect).Project(view, &w);
    // Maps -1..1 to the screen's size: ndc.x = 0.5 on a width of 800 gives 600. Depth comes from
    // view space, before the projection changes it.
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, view.z};
}

}  // namespace engine
