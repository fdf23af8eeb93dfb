/*
 * Keeps a camera rig centred on the hero and turned with him, and slides the camera between two
 * fixed views. Each update moves the stand to the hero, turns it by a limited step towards his
 * facing, then advances the slide started by ChangeCameraPosition. Angles travel between the
 * methods as the hero's facing; TurnTo adds the 210 degree offset and GetFollowAngle takes it off,
 * so the two must stay inverse to each other. The wall manager hears of a new angle through
 * TurnTo.
 */
#include "game/maze/CameraStand.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "game/actors/Player.h"
#include "game/maze/WallManager.h"
#include "game/maze/ui/DamagePrinter.h"

namespace {

// Ten whole turns are added because fmod keeps the sign of its input: -30 becomes 3570 and then
// 330. The result lies in 0 to 360, 360 excluded, for inputs down to -3600.
float Wrap360(float degrees) {
    return std::fmod(degrees + 3600.0f, 360.0f);
}

// Sums local yaws up to the root, which gives the world yaw only while no ancestor is pitched or
// rolled.
float WorldYaw(const engine::SceneObject& object) {
    float yaw = 0.0f;
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->GetParent()) {
        yaw += o->GetLocalEulerAngles().y;
    }
    return yaw;
}

}  // namespace

float CameraStand::PlayerFacingAngle() const {
    const engine::SceneObject* player = PLAYER->GetSceneObject();
    const float bodyYaw =
        PLAYER->BODY_GROUP != nullptr ? PLAYER->BODY_GROUP->GetLocalEulerAngles().y : 0.0f;
    return Wrap360(WorldYaw(*player) + bodyYaw);
}

float CameraStand::GetFollowAngle() const {
    return Wrap360(WorldYaw(*GetSceneObject()) - PLAYER_FOLLOW_ROTATE_OFFSET);
}

void CameraStand::MoveToPlayer() {
    const engine::SceneObject* player = PLAYER->GetSceneObject();
    const engine::SceneObject* body = PLAYER->BODY_GROUP != nullptr ? PLAYER->BODY_GROUP : player;
    const engine::Vec3 bodyPos = body->GetWorldPosition();
    const engine::Vec3 playerPos = player->GetWorldPosition();
    // The height comes from the hero's object, so a body that moves up or down inside it does not
    // shake the camera.
    GetSceneObject()->SetWorldPosition({bodyPos.x, playerPos.y, bodyPos.z});
}

void CameraStand::TurnTo(float angle) {
    engine::SceneObject* stand = GetSceneObject();
    engine::Vec3 euler = stand->GetLocalEulerAngles();
    const float parentYaw = stand->GetParent() != nullptr ? WorldYaw(*stand->GetParent()) : 0.0f;
    // The stand stores a local angle, so its parents' yaw is taken out before the value is
    // written.
    euler.y = angle + PLAYER_FOLLOW_ROTATE_OFFSET - parentYaw;
    stand->SetLocalEulerAngles(euler);
    if (WALL_MANAGER != nullptr) {
        WALL_MANAGER->UpdateWalls(Wrap360(angle + 180.0f));
    }
}

void CameraStand::UpdateCameraStand(float deltaTime) {
    if (PLAYER != nullptr) {
        MoveToPlayer();
        float target = PlayerFacingAngle();
        const float current = GetFollowAngle();
        const float diff = target - current;
        if (std::fabs(diff) >= PLAYER_FOLLOW_RANGE) {
            const float step = deltaTime * PLAYER_FOLLOW_SPEED;
            // Picks the shorter way round. From 350 to 10 the difference is -340, so the turn is
            // positive and the target becomes 370; from 10 to 350 it is negative and the target
            // becomes -10. The limit by fmin or fmax then stops the step from overshooting.
            const bool positive = (diff >= 0.0f && std::fabs(diff) <= 180.0f) ||
                                  (diff < 0.0f && std::fabs(diff) >= 180.0f);
            float angle = 0.0f;
            if (positive) {
                if (target < current) {
                    target += 360.0f;
                }
                angle = std::fmin(current + step, target);
            } else {
                if (target > current) {
                    target -= 360.0f;
                }
                angle = std::fmax(current - step, target);
            }
            TurnTo(angle);
        }
    }
    UpdateCameraMove(deltaTime);
}

void CameraStand::UpdateCameraMove(float deltaTime) {
    if (mCameraMoveCount <= 0.0f) {
        return;
    }
    mCameraMoveCount = std::fmax(mCameraMoveCount - deltaTime, 0.0f);
    // Runs from 0 to 1 as the count falls to zero. The literals 3, 2 and 15 below are the
    // distances between the default and command constants, so both must change together; halfway,
    // x is 2.5, y is 3 and z is -32.5.
    const float t = 1.0f - mCameraMoveCount / CAMERA_MOVE_TIME;
    engine::Vec3 position;
    float pitch = 0.0f;
    if (mCameraPosition == CAMERA_POSITION::COMMAND) {
        position = {DEFAULT_CAMERA_POS_X - 3.0f * t, DEFAULT_CAMERA_POS_Y - 2.0f * t,
                    DEFAULT_CAMERA_POS_Z + 15.0f * t};
        pitch = COMMAND_CAMERA_ROTATION_X * t;
    } else {
        position = {COMMAND_CAMERA_POS_X + 3.0f * t, COMMAND_CAMERA_POS_Y + 2.0f * t,
                    COMMAND_CAMERA_POS_Z - 15.0f * t};
        pitch = 15.0f * t + COMMAND_CAMERA_ROTATION_X;
    }
    if (CAMERA != nullptr) {
        engine::SceneObject* camera = CAMERA->GetSceneObject();
        camera->SetLocalPosition(position);
        engine::Vec3 euler = camera->GetLocalEulerAngles();
        euler.x = pitch;
        camera->SetLocalEulerAngles(euler);
    }
    if (DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->ErasePlayerBar();
    }
}

// Snaps to the hero without the speed limit or the one degree threshold, so the walls get their
// angle even when the stand already points the right way.
void CameraStand::AdjustPlayer() {
    if (PLAYER == nullptr) {
        return;
    }
    MoveToPlayer();
    TurnTo(PlayerFacingAngle());
}

void CameraStand::FollowCmdWindow(bool open) {
    ChangeCameraPosition(open ? CAMERA_POSITION::COMMAND : CAMERA_POSITION::DEFAULT);
}

void CameraStand::ChangeCameraPosition(CAMERA_POSITION position) {
    // A repeated request must not restart the slide.
    if (position == mCameraPosition) {
        return;
    }
    mCameraPosition = position;
    mCameraMoveCount = CAMERA_MOVE_TIME;
}

void CameraStand::InitWallManager(FloorTypeId::ID floorType, BlockId::ID block) {
    if (WALL_MANAGER != nullptr) {
        WALL_MANAGER->InitWalls(floorType, block);
    }
    if (CAMERA != nullptr) {
        CAMERA->mBackgroundColor = FloorTypeId::GetBackgroundColor(floorType);
    }
}

CameraStand* CameraStand::CreateCameraStand(engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create("CameraStand", parent);
    CameraStand* stand = object->AddComponent<CameraStand>();
    engine::SceneObject* camera = engine::SceneObject::Create("Camera", object);
    // The offset is local to the stand, so turning the stand swings the camera around the hero.
    camera->SetLocalPosition({DEFAULT_CAMERA_POS_X, DEFAULT_CAMERA_POS_Y, DEFAULT_CAMERA_POS_Z});
    camera->SetLocalEulerAngles({DEFAULT_CAMERA_ROTATION_X, 0.0f, 0.0f});
    stand->CAMERA = camera->AddComponent<engine::Camera>();
    return stand;
}
