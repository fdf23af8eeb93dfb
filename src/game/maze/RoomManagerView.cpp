// The hero in view: what stands between the camera and the hero turns see-through.
#include <algorithm>
#include <cstdlib>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/maze/CameraStand.h"
#include "game/maze/RoomManager.h"

// Searches the cells last stored by KeepHeroInView, so the answer is as fresh as that call.
bool RoomManager::IsSightCell(int x, int z) const {
    return std::find(mSightCells.begin(), mSightCells.end(), SightLine::Cell{x, z}) !=
           mSightCells.end();
}

// A boss is drawn two cells wide: standing beside the line of sight it still
// covers it, unless the line passes there right by the hero, where a boss
// beside him is fought rather than looked through.
bool RoomManager::IsMonsterInSight(const Monster& monster) const {
    const GridPositionData& pos = monster.GetGridPosition();
    if (!monster.IsBoss()) {
        return IsSightCell(pos.mPosX, pos.mPosZ);
    }
    const GridPositionData& hero = PLAYER->GetGridPosition();
    return std::any_of(mSightCells.begin(), mSightCells.end(),
                       [&](const SightLine::Cell& c) {
                           // Both tests cover a 3 by 3 block of cells. With the boss at (5,5) and
                           // the hero at (5,3), sight cell (5,4) touches both and does not count,
                           // while (5,6) touches only the boss and does.
                           const bool byBoss = std::abs(c.first - pos.mPosX) <= 1 &&
                                               std::abs(c.second - pos.mPosZ) <= 1;
                           const bool byHero = std::abs(c.first - hero.mPosX) <= 1 &&
                                               std::abs(c.second - hero.mPosZ) <= 1;
                           // The boss's own cell is tested separately below and counts even when
                           // it is next to the hero.
                           return byBoss && !byHero;
                       }) ||
           IsSightCell(pos.mPosX, pos.mPosZ);
}

// Does nothing until camera and player exist. The line is aimed at the body group if there is one,
// otherwise at the player's whole object.
void RoomManager::KeepHeroInView() {
    if (CAMERA_STAND == nullptr || CAMERA_STAND->CAMERA == nullptr || PLAYER == nullptr) {
        return;
    }
    const engine::SceneObject* body =
        PLAYER->BODY_GROUP != nullptr ? PLAYER->BODY_GROUP : PLAYER->GetSceneObject();
    const std::vector<SightLine::Cell> cells = SightLine::CellsBetween(
        CAMERA_STAND->CAMERA->GetSceneObject()->GetWorldPosition(), body->GetWorldPosition());
    // Walls are refreshed only when the list of cells changes. The new list is stored first, so
    // IsSightCell already answers for it during the refresh.
    if (cells != mSightCells) {
        mSightCells = cells;
        UpdateWallsVisible();
    }
    // Runs on every call, because monsters can walk in or out of an unchanged line of sight.
    SetObjectsSeeThrough();
}

// Sets the opacity both ways, so whatever has left the line of sight turns solid again. Traps
// count by their own cell alone, without the wider test for bosses.
void RoomManager::SetObjectsSeeThrough() {
    if (MONSTER_MANAGER != nullptr) {
        for (Monster* monster : MONSTER_MANAGER->GetEnableMonsterList()) {
            ActorModelUtil::SetOpacity(
                monster->GetBodyGroup(),
                IsMonsterInSight(*monster) ? ActorModelUtil::SEE_THROUGH_OPACITY : 1.0f);
        }
    }
    if (TRAP_MANAGER != nullptr) {
        for (Trap* trap : TRAP_MANAGER->GetEnableTrapList()) {
            const GridPositionData& pos = trap->GetGridPosition();
            ActorModelUtil::SetOpacity(
                trap->GetBodyGroup(),
                IsSightCell(pos.mPosX, pos.mPosZ) ? ActorModelUtil::SEE_THROUGH_OPACITY : 1.0f);
        }
    }
}
