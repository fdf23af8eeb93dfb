#include "game/maze/Marker.h"

#include "engine/SceneObject.h"

namespace {

void SetYaw(engine::SceneObject* object, float yaw) {
    engine::Vec3 euler = object->GetLocalEulerAngles();
    euler.y = yaw;
    object->SetLocalEulerAngles(euler);
}

bool IsShown(const engine::SceneObject* object) { return object != nullptr && object->IsActiveSelf(); }

void Show(engine::SceneObject* object, bool flg) {
    if (object != nullptr) {
        object->SetActive(flg);
    }
}

}  // namespace

void Marker::UpdateMarker(float deltaTime) {
    mRotateDegY += deltaTime * ROTATE_SPEED;
    if (mRotateDegY >= 360.0f) {
        mRotateDegY -= 360.0f;
    }
    if (IsShown(RED_CONE)) {
        SetYaw(RED_CONE, mRotateDegY);
    }
    if (IsShown(ATK_RANGE_GROUP)) {
        for (engine::SceneObject* piece : ATK_RANGE) {
            if (piece != nullptr) {
                SetYaw(piece, mRotateDegY);
            }
        }
    }
}

void Marker::SetRedconeEnableFlg(bool flg) {
    Show(RED_CONE, flg);
    Show(ATK_RANGE_GROUP, false);
}

void Marker::SetAttackRangeEnableFlg(bool flg, int range) {
    if (flg != IsShown(ATK_RANGE_GROUP)) {
        Show(ATK_RANGE_GROUP, flg);
        for (int k = 0; k < ATK_RANGE_NUM; ++k) {
            Show(ATK_RANGE[static_cast<size_t>(k)], range >= k + 1);
        }
    }
    Show(RED_CONE, false);
}
