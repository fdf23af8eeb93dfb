#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "game/ids/BlockId.h"
#include "game/ids/FloorTypeId.h"
#include "game/maze/ui/CommandCamera.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class WallManager;
class Player;
class DamagePrinter;

// Stands over the hero and swings behind its right shoulder after every turn;
// the edge ring follows its angle.
class CameraStand : public engine::Behaviour, public CommandCamera {
public:
    enum class CAMERA_POSITION : int32_t { DEFAULT = 0, COMMAND = 1 };

    static constexpr float PLAYER_FOLLOW_SPEED = 360.0f;
    static constexpr float PLAYER_FOLLOW_RANGE = 1.0f;
    static constexpr float PLAYER_FOLLOW_ROTATE_OFFSET = 210.0f;
    static constexpr float CAMERA_MOVE_TIME = 0.2f;
    static constexpr float DEFAULT_CAMERA_POS_X = 4.0f;
    static constexpr float DEFAULT_CAMERA_POS_Y = 4.0f;
    static constexpr float DEFAULT_CAMERA_POS_Z = -40.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION_X = 0.0f;
    static constexpr float COMMAND_CAMERA_POS_X = 1.0f;
    static constexpr float COMMAND_CAMERA_POS_Y = 2.0f;
    static constexpr float COMMAND_CAMERA_POS_Z = -25.0f;
    static constexpr float COMMAND_CAMERA_ROTATION_X = -15.0f;

    engine::Camera* CAMERA = nullptr;  // on a child object of the stand
    WallManager* WALL_MANAGER = nullptr;
    Player* PLAYER = nullptr;
    DamagePrinter* DAMAGE_PRINTER = nullptr;

    // A stand under `parent` with its camera child in the default position.
    static CameraStand* CreateCameraStand(engine::SceneObject* parent);

    void UpdateCameraStand(float deltaTime);
    void AdjustPlayer();
    void ChangeCameraPosition(CAMERA_POSITION position);
    // The command view while a large command window is open.
    void FollowCmdWindow(bool open) override;
    void InitWallManager(FloorTypeId::ID floorType, BlockId::ID block);

    CAMERA_POSITION GetCameraPosition() const { return mCameraPosition; }
    float GetCameraMoveCount() const { return mCameraMoveCount; }
    // The stand's yaw minus the shoulder offset: the angle the camera follows.
    float GetFollowAngle() const;

private:
    float PlayerFacingAngle() const;
    void MoveToPlayer();
    void TurnTo(float angle);
    void UpdateCameraMove(float deltaTime);

    CAMERA_POSITION mCameraPosition = CAMERA_POSITION::DEFAULT;
    float mCameraMoveCount = 0.0f;
};
