/*
 * Sets up the ring of buildings and turns it to bring one of them before the hero. InitBuildings
 * must run first: it fills the list, the angle between neighbours and the shown state that the
 * index checks rely on. Facing a building sets this object's angle at once, while a turn adds a
 * shrinking offset on the building group, which UpdateBuildingManager runs down to zero. The fade
 * of buildings in front of the hero is refreshed after setup and at the end of each update.
 */
#include "game/town/BuildingManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/actors/Player.h"
#include "game/save/Global.h"
#include "game/town/Building.h"

namespace {

constexpr engine::Vec3 HERO_POSITION = {-1.5f, 6.0f, -17.75f};

}  // namespace

void BuildingManager::InitBuildings() {
    if (BUILDING_TEMPLATE == nullptr || BUILDING_GROUP == nullptr) {
        return;
    }
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    // Starting from the blacksmith keeps the buildings up to the one after it open even with no
    // dungeon cleared.
    int unlocked = static_cast<int>(BuildingId::ID::BLACKSMITH);
    mAllBuildingList.clear();
    for (int i = 0; i < static_cast<int>(BuildingId::ID::NUM); ++i) {
        const auto id = static_cast<BuildingId::ID>(i);
        engine::SceneObject* object =
            engine::SceneObject::Instantiate(*BUILDING_TEMPLATE, BUILDING_GROUP);
        object->SetActive(true);
        auto* building = object->GetComponent<Building>();
        building->ChangeBuilding(id);
        mAllBuildingList.push_back(building);
        const DungeonId::ID dungeon = BuildingId::ConvertBuilding2DungeonId(id);
        // ZERO stands for a building without a dungeon, which cannot raise the limit.
        if (dungeon != DungeonId::ID::ZERO && psd.CheckClearDungeonFlg(dungeon)) {
            unlocked = std::max(unlocked, i);
        }
    }
    mDegreeInterval = 360.0f / static_cast<float>(mAllBuildingList.size());
    // This needs a second pass, because the angle depends on the full count and the limit is known
    // only after all clear flags are read.
    for (size_t i = 0; i < mAllBuildingList.size(); ++i) {
        Building* building = mAllBuildingList[i];
        building->SetPositionRadius(-BUILDING_RADIUS);
        // The angle is the negative of GetTargetBuildingDegree, so the two cancel for the faced
        // building. With ten buildings the step is 36, and index 3 sits at -108 until the manager
        // turns by 108.
        building->GetSceneObject()->SetLocalEulerAngles(
            {0.0f, -static_cast<float>(i) * mDegreeInterval, 0.0f});
        // One building past the furthest cleared one is shown: if index 4 is the limit, 0 to 5 are
        // active.
        building->GetSceneObject()->SetActive(static_cast<int>(i) <= unlocked + 1);
    }
    if (PLAYER != nullptr) {
        PLAYER->GetSceneObject()->SetLocalPosition(HERO_POSITION);
        PLAYER->ChangeWeaponByCarryIndex(psd.mCurrentWeaponIndex);
        PLAYER->ChangeArmorByCarryIndex(psd.mCurrentArmorIndex);
    }
    FadeBuildingsBeforeHero();
}

void BuildingManager::UpdateBuildingManager(float deltaTime) {
    if (mRotationCount != 0.0f) {
        // The sign holds the direction and the size holds the seconds left. Clamping at zero makes
        // the last step land exactly on angle 0.
        mRotationCount = mRotationCount > 0.0f ? std::max(0.0f, mRotationCount - deltaTime)
                                               : std::min(0.0f, mRotationCount + deltaTime);
        if (BUILDING_GROUP != nullptr) {
            // With the group under this object, the offset first undoes the jump made by
            // SetCurrentIndex. Going from index 3 to 4 at a step of 36, the manager is at 144 and
            // the group at -36, which is the old view of 108.
            BUILDING_GROUP->SetLocalEulerAngles(
                {0.0f, mRotationCount / ROTATION_TIME * mDegreeInterval, 0.0f});
        }
    }
    if (PLAYER != nullptr) {
        PLAYER->UpdatePlayer(deltaTime);
        if (!PLAYER->IsActioning()) {
            PLAYER->DoZub(false);
        }
    }
    // This comes last so that it measures the ring and the hero where this frame leaves them.
    FadeBuildingsBeforeHero();
}

void BuildingManager::FadeBuildingsBeforeHero() {
    if (CAMERA == nullptr || PLAYER == nullptr || !engine::Engine::HasInstance()) {
        return;
    }
    mFader.Update(mAllBuildingList, *PLAYER->GetSceneObject(), *CAMERA,
                  engine::Engine::Get().GetScreenSize());
}

BuildingId::ID BuildingManager::GetCurrentBuildingId() const {
    // With an empty list, as before InitBuildings, the answer is the castle.
    if (mCurrentIndex < 0 || mCurrentIndex >= static_cast<int>(mAllBuildingList.size())) {
        return BuildingId::ID::CASTLE;
    }
    return mAllBuildingList[mCurrentIndex]->GetBuildingId();
}

bool BuildingManager::SetCurrentBuildingId(BuildingId::ID id) {
    for (size_t i = 0; i < mAllBuildingList.size(); ++i) {
        if (mAllBuildingList[i]->GetBuildingId() == id) {
            return SetCurrentIndex(static_cast<int>(i));
        }
    }
    return false;
}

bool BuildingManager::IsShownIndex(int index) const {
    return index >= 0 && index < static_cast<int>(mAllBuildingList.size()) &&
           mAllBuildingList[index]->GetSceneObject()->IsActiveSelf();
}

bool BuildingManager::SetCurrentIndex(int index) {
    // A refused index leaves both the current building and the angle as they were.
    if (!IsShownIndex(index)) {
        return false;
    }
    mCurrentIndex = index;
    GetSceneObject()->SetLocalEulerAngles({0.0f, GetTargetBuildingDegree(index), 0.0f});
    return true;
}

bool BuildingManager::ChangeBuilding(int index, float rotationCount) {
    if (!SetCurrentIndex(index)) {
        return false;
    }
    // The new building is already the current one here; the remaining time affects just the view.
    mRotationCount = rotationCount;
    if (PLAYER != nullptr) {
        PLAYER->DoLanding(true);
    }
    return true;
}

// Wraps at both ends without asking whether the result is shown; callers check that. For ten
// buildings, next from 9 gives 0 and previous from 0 gives 9. On an empty list the result is 1 or
// -1, and IsShownIndex rejects both.
int BuildingManager::NeighbourIndex(bool next) const {
    const int last = static_cast<int>(mAllBuildingList.size()) - 1;
    if (next) {
        return mCurrentIndex == last ? 0 : mCurrentIndex + 1;
    }
    return mCurrentIndex == 0 ? last : mCurrentIndex - 1;
}

bool BuildingManager::CanTurn(bool next) const {
    return IsShownIndex(NeighbourIndex(next));
}

bool BuildingManager::ChangePrevBuilding() {
    // Stepping back starts from a positive offset and stepping forward from a negative one, so the
    // ring turns the opposite way.
    return ChangeBuilding(NeighbourIndex(false), ROTATION_TIME);
}

bool BuildingManager::ChangeNextBuilding() {
    return ChangeBuilding(NeighbourIndex(true), -ROTATION_TIME);
}
