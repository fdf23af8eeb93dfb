#pragma once

#include "game/grid/BaseObject.h"
#include "game/ids/BuildingId.h"

namespace engine {
class SceneObject;
}

// One building of the field's ring: its model under a body group turned to face the centre.
class Building : public BaseObject {
public:
    ENGINE_CLONEABLE(Building)

    static constexpr float BASE_BODY_SCALE = 0.3f;
    static constexpr const char* MODEL_FOLDER = "Voxels/Buildings/";

    void ChangeBuilding(BuildingId::ID id);
    engine::SceneObject* GetBodyGroup() const { return mBodyGroup; }
    BuildingId::ID GetBuildingId() const { return mBuildingId; }
    void SetPositionRadius(float radius);

    void OnCloned(const engine::CloneMap& map) override;

private:
    BuildingId::ID mBuildingId = BuildingId::ID::TUTORIAL;
    engine::SceneObject* mBodyGroup = nullptr;
    engine::SceneObject* mBodyPic = nullptr;
};
