/*
 * Tests the measurement of how much of the hero is hidden, using plain boxes whose answer can be
 * worked out by hand. Place builds a hero and one blocker from solid voxel models, a camera is set
 * before them, and HeroSight reports the hidden share and the blockers. The cases vary the
 * blocker's position, its opacity and the fineness of its voxels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/screens/HeroSight.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Every voxel is filled, so the box has no gaps to see through. The largest one here has 32 × 32 ×
// 48 = 49152 voxels.
std::shared_ptr<const engine::VoxModel> SolidBox(int x, int y, int up) {
    auto model = std::make_shared<engine::VoxModel>();
    model->mSizeX = x;
    model->mSizeY = y;
    model->mSizeZ = up;
    model->mVoxels.assign(static_cast<size_t>(x * y * up), 1);
    return model;
}

// The scale is the inverse of the voxel density: at 4 voxels per unit the object is drawn at 0.25.
// The alpha goes into the tint, which is how a case makes its blocker see-through.
SceneObject* Place(const char* name, std::shared_ptr<const engine::VoxModel> model, Vec3 at,
                   float alpha, int voxelsPerUnit = 1) {
    SceneObject* object = SceneObject::Create(name);
    object->SetLocalPosition(at);
    const float scale = 1.0f / static_cast<float>(voxelsPerUnit);
    object->SetLocalScale({scale, scale, scale});
    auto* renderer = object->AddComponent<engine::ModelRenderer>();
    renderer->mModel = std::move(model);
    renderer->mTint.a = alpha;
    return object;
}

struct Case {
    const char* mName;
    Vec3 mBlockerAt;
    float mBlockerAlpha;
    // From 0 for fully visible to 1 for fully covered.
    float mHidden;           // share of the hero
    int mVoxelsPerUnit = 1;  // the blocker's, drawn scaled down to the same size
};

// The camera looks along +Z from 20 units before a 4-voxel-wide hero; the
// blocker is an 8 × 8 × 12 box of voxels.
constexpr Case CASES[] = {
    {"WallInFront", {0.0f, 0.0f, -10.0f}, 1.0f, 1.0f},
    {"SeeThroughWallInFront", {0.0f, 0.0f, -10.0f}, 0.3f, 0.0f},
    {"WallBeside", {12.0f, 0.0f, -10.0f}, 1.0f, 0.0f},
    {"WallBehind", {0.0f, 0.0f, 10.0f}, 1.0f, 0.0f},
    // Halfway to the eye, a box ending at x = 0 covers the columns x < 0.
    {"WallOverHalf", {-4.0f, 0.0f, -10.0f}, 1.0f, 0.5f},
    {"FineVoxelWallOverHalf", {-4.0f, 0.0f, -10.0f}, 1.0f, 0.5f, 4},
};

class HeroSightTest : public EngineFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(HeroSightTest, CountsTheHeroVoxelsBehindSolidModels) {
    const Case& c = GetParam();
    SceneObject* eye = SceneObject::Create("Eye");
    eye->SetLocalPosition({0.0f, 4.0f, -20.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    const SceneObject* hero = Place("Hero", SolidBox(4, 4, 8), {0.0f, 0.0f, 0.0f}, 1.0f);
    const int n = c.mVoxelsPerUnit;
    // Size and scale cancel out: with n = 4 the width is 32 voxels at a quarter of the size, still
    // 8 units, so the finer wall must hide the same half of the hero.
    Place("Blocker", SolidBox(8 * n, 8 * n, 12 * n), c.mBlockerAt, c.mBlockerAlpha, n);

    const screens::HeroSight::Result sight = screens::HeroSight::Measure(*mEngine, *camera, *hero);

    // Without a single look, a hidden share of 0 would prove nothing in the cases that expect a
    // clear view.
    EXPECT_GT(sight.mLooks, 0);
    EXPECT_NEAR(sight.HiddenShare(), c.mHidden, 0.01f);
    // Blockers must be listed exactly when something is hidden: a wall at alpha 0.3 stands in the
    // way but must not appear.
    if (c.mHidden > 0.0f) {
        ASSERT_FALSE(sight.mBlockers.empty());
        EXPECT_EQ(sight.mBlockers.front().mObject->GetName(), "Blocker");
    } else {
        EXPECT_TRUE(sight.mBlockers.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Views, HeroSightTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.mName); });

}  // namespace
