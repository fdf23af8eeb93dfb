/*
 * Cancels the parent's z rotation every frame: a parent at 30 degrees gives the mark -30. Only the
 * direct parent is taken into account.
 */
#include "game/maze/ui/UiUprightMark.h"

#include "engine/SceneObject.h"

void UiUprightMark::Update(float deltaTime) {
    (void)deltaTime;
    Straighten();
}

void UiUprightMark::Straighten() {
    engine::SceneObject* object = GetSceneObject();
    if (object->GetParent() == nullptr) {
        return;
    }
    const float parentAngle = object->GetParent()->GetLocalEulerAngles().z;
    const engine::Vec3 e = object->GetLocalEulerAngles();
    object->SetLocalEulerAngles({e.x, e.y, -parentAngle});
}
