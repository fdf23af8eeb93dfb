// The hero in view: what stands between the camera and the hero turns see-through.
#include <algorithm>

#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/maze/CameraStand.h"
#include "game/maze/RoomManager.h"

namespace {

// Monsters and treasure in the way are drawn faint rather than not at all.
constexpr float SEE_THROUGH_OPACITY = 0.3f;

void SetOpacity(engine::SceneObject* root, float alpha) {
    if (root == nullptr) {
        return;
    }
    if (auto* model = root->GetComponent<engine::ModelRenderer>()) {
        model->mTint.a = alpha;
    }
    for (size_t i = 0; i < root->GetChildCount(); ++i) {
        SetOpacity(root->GetChild(i), alpha);
    }
}

}  // namespace

bool RoomManager::IsSightCell(int x, int z) const {
    return std::find(mSightCells.begin(), mSightCells.end(), SightLine::Cell{x, z}) !=
           mSightCells.end();
}

void RoomManager::KeepHeroInView() {
    if (CAMERA_STAND == nullptr || CAMERA_STAND->CAMERA == nullptr || PLAYER == nullptr) {
        return;
    }
    const engine::SceneObject* body =
        PLAYER->BODY_GROUP != nullptr ? PLAYER->BODY_GROUP : PLAYER->GetSceneObject();
    const std::vector<SightLine::Cell> cells = SightLine::CellsBetween(
        CAMERA_STAND->CAMERA->GetSceneObject()->GetWorldPosition(), body->GetWorldPosition());
    if (cells != mSightCells) {
        mSightCells = cells;
        UpdateWallsVisible();
    }
    SetObjectsSeeThrough();
}

void RoomManager::SetObjectsSeeThrough() {
    if (MONSTER_MANAGER != nullptr) {
        for (Monster* monster : MONSTER_MANAGER->GetEnableMonsterList()) {
            const GridPositionData& pos = monster->GetGridPosition();
            SetOpacity(monster->GetBodyGroup(),
                       IsSightCell(pos.mPosX, pos.mPosZ) ? SEE_THROUGH_OPACITY : 1.0f);
        }
    }
    if (TRAP_MANAGER != nullptr) {
        for (Trap* trap : TRAP_MANAGER->GetEnableTrapList()) {
            const GridPositionData& pos = trap->GetGridPosition();
            SetOpacity(trap->GetBodyGroup(),
                       IsSightCell(pos.mPosX, pos.mPosZ) ? SEE_THROUGH_OPACITY : 1.0f);
        }
    }
}
