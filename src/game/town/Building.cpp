/*
 * Swaps the model a building shows and sets how far its body stands from the centre of the ring.
 */
#include "game/town/Building.h"

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"

// Both pointers go through the clone map so that a copy refers to its own body objects and not to
// those of the template.
void Building::OnCloned(const engine::CloneMap& map) {
    mBodyGroup = map.Remap(mBodyGroup);
    mBodyPic = map.Remap(mBodyPic);
}

void Building::ChangeBuilding(BuildingId::ID id) {
    mBuildingId = id;
    if (mBodyGroup == nullptr) {
        mBodyGroup = ActorModelUtil::CreatePivot(GetSceneObject(), "BodyGroup");
        mBodyGroup->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    ActorModelUtil::DestroyChildren(mBodyGroup);
    mBodyPic =
        ActorModelUtil::AttachModel(mBodyGroup, MODEL_FOLDER + BuildingId::GetBuildingFileName(id),
                                    {}, {}, {BASE_BODY_SCALE, BASE_BODY_SCALE, BASE_BODY_SCALE});
    // The position returns to zero on each change of model, so SetPositionRadius has to be called
    // after ChangeBuilding.
    mBodyGroup->SetLocalScale({1.0f, 1.0f, 1.0f});
    mBodyGroup->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void Building::SetPositionRadius(float radius) {
    if (mBodyGroup != nullptr) {
        const engine::Vec3 p = mBodyGroup->GetLocalPosition();
        mBodyGroup->SetLocalPosition({p.x, p.y, radius});
    }
}
