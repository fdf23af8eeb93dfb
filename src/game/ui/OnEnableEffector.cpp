/*
 * Grows an object from zero scale each time it is enabled. OnEnable flattens the axes that
 * EFFECT_TYPE selects, and Update enlarges them by SPEED per second up to BASE_SCALE. Progress is
 * read back from the object's scale, so other code must not write those axes meanwhile.
 */
#include "game/ui/OnEnableEffector.h"

#include <algorithm>

#include "engine/SceneObject.h"

void OnEnableEffector::OnEnable() {
    mFinishFlg = false;
    engine::SceneObject* object = GetSceneObject();
    engine::Vec3 scale = object->GetLocalScale();
    switch (EFFECT_TYPE) {
        case TYPE::SCALE_Y:
            scale.y = 0.0f;
            break;
        case TYPE::SCALE_XY:
            scale.x = 0.0f;
            scale.y = 0.0f;
            break;
        case TYPE::SCALE_X:
            scale.x = 0.0f;
            break;
        case TYPE::ZERO:
            // No effect: the scale is left alone and Update returns at once.
            mFinishFlg = true;
            break;
    }
    object->SetLocalScale(scale);
}

void OnEnableEffector::Update(float deltaTime) {
    if (mFinishFlg) {
        return;
    }
    engine::SceneObject* object = GetSceneObject();
    engine::Vec3 scale = object->GetLocalScale();
    // With SCALE_XY both axes start at zero and receive the same value, so y stands for both.
    const float base = EFFECT_TYPE == TYPE::SCALE_X ? scale.x : scale.y;
    // The cap makes the last step land exactly on BASE_SCALE; with the defaults that takes 1 / 4 =
    // 0.25 seconds.
    const float grown = std::min(base + SPEED * deltaTime, BASE_SCALE);
    if (EFFECT_TYPE != TYPE::SCALE_X) {
        scale.y = grown;
    }
    if (EFFECT_TYPE != TYPE::SCALE_Y) {
        scale.x = grown;
    }
    object->SetLocalScale(scale);
    mFinishFlg = grown >= BASE_SCALE;
}
