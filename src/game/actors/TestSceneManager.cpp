/*
 * Sets up a small scene with a camera and one monster, then steps that monster through the
 * MonsterId values on a timer. BuildScene wires the controller to the monster through MONSTER,
 * SubStart shows the first kind and starts the countdown, and SubUpdate alternates between
 * switching to picture 2 and moving on to the next kind. The countdown doubles as the run state:
 * an update that begins with it at zero or below does nothing.
 */
#include "game/actors/TestSceneManager.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "game/actors/Monster.h"
#include "game/ids/MonsterId.h"

namespace {

// Figures are pictures in the x-y plane facing -X: the viewer looks at the
// picture side-on, from a little above.
constexpr engine::Vec3 CAMERA_POSITION = {0.0f, 4.0f, -14.0f};
constexpr engine::Vec3 CAMERA_EULER = {10.0f, 0.0f, 0.0f};
constexpr engine::Color BACKGROUND = {0.2f, 0.2f, 0.2f, 1.0f};

}  // namespace

void TestSceneManager::BuildScene() {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->SetLocalPosition(CAMERA_POSITION);
    cameraObject->SetLocalEulerAngles(CAMERA_EULER);
    cameraObject->AddComponent<engine::Camera>()->mBackgroundColor = BACKGROUND;

    engine::SceneObject* monsterObject = engine::SceneObject::Create("Monster");
    Monster* monster = monsterObject->AddComponent<Monster>();
    monster->SetGridPos(0, 0, 0);
    monster->SetDirection(DirectionId::ID::LEFT);

    engine::SceneObject* controllerObject = engine::SceneObject::Create("TestSceneManager");
    controllerObject->AddComponent<TestSceneManager>()->MONSTER = monster;
}

void TestSceneManager::SubStart() {
    // Returning here leaves the countdown at its initial 0, so SubUpdate stays idle as well.
    if (MONSTER == nullptr) {
        return;
    }
    mMonsterId = MonsterId::ID::ZERO;
    MONSTER->ChangeMonster(mMonsterId, 1, false);
    mMonsterCheckCount = MONSTER_CHECK_INTERVAL;
}

void TestSceneManager::SubUpdate(float deltaTime) {
    if (MONSTER == nullptr || mMonsterCheckCount <= 0.0f) {
        return;
    }
    mMonsterCheckCount -= deltaTime;
    if (mMonsterCheckCount > 0.0f) {
        return;
    }
    if (MONSTER->GetPicNo() == 1) {
        MONSTER->ChangePicNo(2);
        mMonsterCheckCount = MONSTER_CHECK_INTERVAL;
        return;
    }
    const int next = static_cast<int>(mMonsterId) + 1;
    // Leaving the countdown spent here ends the tour on the last kind, since the check at the top
    // then returns on each later update.
    if (next >= static_cast<int>(MonsterId::ID::NUM)) {
        return;
    }
    mMonsterId = static_cast<MonsterId::ID>(next);
    MONSTER->ChangeMonster(mMonsterId, 1, false);
    MONSTER->ChangePicNo(1);
    mMonsterCheckCount = MONSTER_CHECK_INTERVAL;
}
