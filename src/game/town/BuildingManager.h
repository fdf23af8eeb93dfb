#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/ids/BuildingId.h"
#include "game/town/BuildingFader.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class Building;
class Player;

// The ring of buildings around the hero: which are unlocked, which one is
// faced, and the short turn between two of them.
class BuildingManager : public engine::Behaviour {
public:
    static constexpr float ROTATION_TIME = 0.2f;
    static constexpr float BUILDING_RADIUS = 16.0f;

    engine::SceneObject* BUILDING_TEMPLATE = nullptr;
    Player* PLAYER = nullptr;
    engine::SceneObject* BUILDING_GROUP = nullptr;
    engine::Camera* CAMERA = nullptr;  // the field's view, for the buildings in front of the hero

    void InitBuildings();
    void UpdateBuildingManager(float deltaTime);
    BuildingId::ID GetCurrentBuildingId() const;
    bool SetCurrentBuildingId(BuildingId::ID id);
    bool SetCurrentIndex(int index);
    bool ChangePrevBuilding();
    bool ChangeNextBuilding();
    // Whether the next (or previous) building of the ring can be faced now.
    bool CanTurn(bool next) const;
    float GetTargetBuildingDegree(int index) const {
        return static_cast<float>(index) * mDegreeInterval;
    }

    const std::vector<Building*>& GetAllBuildingList() const { return mAllBuildingList; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    float GetRotationCount() const { return mRotationCount; }
    float GetDegreeInterval() const { return mDegreeInterval; }

private:
    bool ChangeBuilding(int index, float rotationCount);
    int NeighbourIndex(bool next) const;
    bool IsShownIndex(int index) const;
    void FadeBuildingsBeforeHero();

    std::vector<Building*> mAllBuildingList;
    float mDegreeInterval = 1.0f;
    int mCurrentIndex = 0;
    float mRotationCount = 0.0f;
    BuildingFader mFader;
};
