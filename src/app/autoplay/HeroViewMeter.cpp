/*
 * Measures how often the player can be seen during play on a floor. Each observed frame projects
 * the hero's body onto the screen, then walks the ground line from the camera to the hero and
 * looks for a solid wall, monster or trap on the cells between. The result is kept as two
 * counters, from which the percentage is worked out on request.
 */
#include "app/autoplay/HeroViewMeter.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "game/actors/FloorBlock.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/frame/GameConst.h"
#include "game/maze/CameraStand.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"

namespace autoplay {

namespace {

// Cells are centred on multiples of BLOCK_INTERVAL: 0.4 intervals falls in cell 0, 0.5 in cell 1
// and -0.6 in cell -1.
int CellOf(float world) {
    return static_cast<int>(std::floor(world / GameConst::BLOCK_INTERVAL + 0.5f));
}

// True when the object or any active descendant has an enabled, non-empty model with full alpha. A
// see-through parent does not end the search, as its children are still checked.
bool IsOpaque(const engine::SceneObject* root) {
    if (root == nullptr || !root->IsActiveInHierarchy()) {
        return false;
    }
    if (const auto* model = root->GetComponent<engine::ModelRenderer>();
        model != nullptr && model->mEnabled && model->mTint.a >= 1.0f && model->mModel &&
        !model->mModel->Empty()) {
        return true;
    }
    for (size_t i = 0; i < root->GetChildCount(); ++i) {
        if (IsOpaque(root->GetChild(i))) {
            return true;
        }
    }
    return false;
}

// Whether something drawn solid stands on the cell.
bool IsBlocking(const RoomManager& room, int x, int z) {
    const auto& walls = room.GetWallMap();
    // The wall map's key packs the cell as x * 1000 + z, so cell (3, 7) is 3007.
    if (const auto it = walls.find(x * 1000 + z);
        it != walls.end() && it->second->GetBlockId() == BlockId::ID::WALLFULL) {
        return true;
    }
    for (const Monster* m : room.MONSTER_MANAGER->GetEnableMonsterList()) {
        const GridPositionData& p = m->GetGridPosition();
        if (p.mPosX == x && p.mPosZ == z && IsOpaque(m->GetBodyGroup())) {
            return true;
        }
    }
    for (const Trap* t : room.TRAP_MANAGER->GetEnableTrapList()) {
        const GridPositionData& p = t->GetGridPosition();
        if (p.mPosX == x && p.mPosZ == z && IsOpaque(t->GetBodyGroup())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool HeroViewMeter::IsHeroVisible(engine::Engine& engine, const MazeSceneManager& maze) {
    const RoomManager& room = *maze.ROOM_MANAGER;
    const engine::Camera* camera = maze.CAMERA_STAND->CAMERA;
    const Player* hero = room.PLAYER;
    const engine::Vec3 eye = camera->GetSceneObject()->GetWorldPosition();
    const engine::Vec3 body = hero->BODY_GROUP->GetWorldPosition();
    const engine::Vec2 screen = engine.GetScreenSize();
    const engine::Vec3 shown = camera->WorldToScreenPoint(body, screen);
    // A z of zero or less means the body is not in front of the camera, where x and y would say
    // nothing useful.
    if (shown.z <= 0.0f || shown.x < 0.0f || shown.y < 0.0f || shown.x > screen.x ||
        shown.y > screen.y) {
        return false;
    }
    const int heroX = CellOf(body.x);
    const int heroZ = CellOf(body.z);
    const float dx = body.x - eye.x;
    const float dz = body.z - eye.z;
    // A distance shorter than STEP gives 0 steps; the loop is then skipped, along with its
    // division, and the hero counts as visible.
    const int steps = static_cast<int>(std::sqrt(dx * dx + dz * dz) / STEP);
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = CellOf(eye.x + dx * t);
        const int z = CellOf(eye.z + dz * t);
        // The hero's own cell is left out, so that something sharing it does not count as hiding
        // the hero.
        if ((x != heroX || z != heroZ) && IsBlocking(room, x, z)) {
            return false;
        }
    }
    return true;
}

// Frames outside PLAY, or without a room or camera, count neither way. IsHeroVisible follows these
// pointers unchecked and relies on this test.
void HeroViewMeter::Observe(engine::Engine& engine, const MazeSceneManager& maze) {
    if (maze.GetState() != MazeSceneManager::STATE::PLAY || maze.ROOM_MANAGER == nullptr ||
        maze.CAMERA_STAND == nullptr || maze.CAMERA_STAND->CAMERA == nullptr) {
        return;
    }
    ++mFrames;
    mVisibleFrames += IsHeroVisible(engine, maze) ? 1 : 0;
}

double HeroViewMeter::GetVisiblePercent() const {
    // With no frames observed the answer is 100, which also avoids dividing by zero.
    return mFrames == 0 ? 100.0 : 100.0 * mVisibleFrames / mFrames;
}

}  // namespace autoplay
