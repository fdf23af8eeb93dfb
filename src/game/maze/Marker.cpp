/*
 * Shows spinning pointers on the cells ahead of the hero: either one cone or a row of up to four
 * range pieces. CreateMarker builds them all once under the hero's object, so they move and turn
 * with him, and the two setters only switch them on and off. Each setter hides the other's
 * pointer, so the two are not shown together.
 */
#include "game/maze/Marker.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "game/frame/GameConst.h"

namespace {

void SetYaw(engine::SceneObject* object, float yaw) {
    engine::Vec3 euler = object->GetLocalEulerAngles();
    euler.y = yaw;
    object->SetLocalEulerAngles(euler);
}

bool IsShown(const engine::SceneObject* object) {
    return object != nullptr && object->IsActiveSelf();
}

void AttachModel(engine::SceneObject* object, const char* path) {
    engine::SceneObject* model = engine::SceneObject::Create("Model", object);
    model->SetLocalScale({Marker::MODEL_SCALE, Marker::MODEL_SCALE, Marker::MODEL_SCALE});
    model->AddComponent<engine::ModelRenderer>()->mModel =
        engine::Engine::Get().GetResources().LoadModel(path);
}

void Show(engine::SceneObject* object, bool flg) {
    if (object != nullptr) {
        object->SetActive(flg);
    }
}

}  // namespace

void Marker::UpdateMarker(float deltaTime) {
    mRotateDegY += deltaTime * ROTATE_SPEED;
    // One angle serves the cone and the pieces, and it advances while they are hidden. A single
    // subtraction is enough for frames shorter than two seconds at 180 degrees per second.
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
    // The pieces are chosen only when the group changes between hidden and shown. Piece k stands k
    // + 1 cells ahead, so a range of 2 shows the first two and a range of 4 or more shows all
    // four.
    if (flg != IsShown(ATK_RANGE_GROUP)) {
        Show(ATK_RANGE_GROUP, flg);
        for (int k = 0; k < ATK_RANGE_NUM; ++k) {
            Show(ATK_RANGE[static_cast<size_t>(k)], range >= k + 1);
        }
    }
    Show(RED_CONE, false);
}

Marker* Marker::CreateMarker(engine::SceneObject* playerObject) {
    engine::SceneObject* object = engine::SceneObject::Create("Marker", playerObject);
    Marker* marker = object->AddComponent<Marker>();
    // The hero's object looks along its local -X.
    marker->RED_CONE = engine::SceneObject::Create("RedCone", object);
    marker->RED_CONE->SetLocalPosition({-GameConst::BLOCK_INTERVAL, 0.0f, 0.0f});
    AttachModel(marker->RED_CONE, RED_CONE_MODEL_PATH);
    marker->RED_CONE->SetActive(false);
    marker->ATK_RANGE_GROUP = engine::SceneObject::Create("AtkRangeGroup", object);
    for (int k = 0; k < ATK_RANGE_NUM; ++k) {
        engine::SceneObject* piece = engine::SceneObject::Create("AtkRange" + std::to_string(k + 1),
                                                                 marker->ATK_RANGE_GROUP);
        piece->SetLocalPosition(
            {-GameConst::BLOCK_INTERVAL * static_cast<float>(k + 1), 0.0f, 0.0f});
        AttachModel(piece, ATK_RANGE_MODEL_PATH);
        marker->ATK_RANGE[static_cast<size_t>(k)] = piece;
    }
    // Hiding the group hides its pieces whatever their own flags say.
    marker->ATK_RANGE_GROUP->SetActive(false);
    return marker;
}
