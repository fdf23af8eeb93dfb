#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"

namespace {

using CameraTest = EngineFixture;

TEST_F(CameraTest, WorldToScreenPutsPointsAheadAtTheCentreAndRightToTheRight) {
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    rig->SetLocalPosition({0, 0, -10});
    auto* camera = rig->AddComponent<engine::Camera>();
    const engine::Vec2 screen{720, 1280};
    const engine::Vec3 ahead = camera->WorldToScreenPoint({0, 0, 0}, screen);
    EXPECT_NEAR(ahead.x, 360.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 640.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}, screen).x, 360.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}, screen).y, 640.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}, screen).z, 0.0f);
    EXPECT_EQ(mEngine->FindMainCamera(), camera);
}

TEST_F(CameraTest, YawedCameraLooksAlongItsTurnedAxis) {
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    rig->SetLocalEulerAngles({0, 90, 0});  // forward +Z turns to +X
    auto* camera = rig->AddComponent<engine::Camera>();
    const engine::Vec3 p = camera->WorldToScreenPoint({10, 0, 0}, {720, 1280});
    EXPECT_NEAR(p.x, 360.0f, 1e-2f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
}

}  // namespace
