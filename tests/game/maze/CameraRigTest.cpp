/*
 * Checks the pieces that frame the maze view, with time passing only through the seconds handed to
 * the update calls. The camera stand turns after the hero, slides its camera between two poses and
 * holds a ring of walls that covers about half of the floor's border, chosen by angle. The camera
 * tests first enter a floor and snap the stand to the hero; the marker and effect tests work on
 * single objects made on the spot.
 */
#include <cmath>

#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "game/actors/Effect.h"
#include "game/actors/FloorBlock.h"
#include "game/maze/CameraStand.h"
#include "game/maze/Marker.h"
#include "game/maze/MazeFloorFixture.h"
#include "game/maze/WallManager.h"

namespace {
using D = DirectionId::ID;

// Brings an angle into the range from 0 up to 360. Adding 3600 first keeps the argument of fmod
// positive, as its result takes that sign: -90 becomes 3510 and then 270. Inputs below -3600 would
// still come out negative.
float Wrap(float degrees) {
    return std::fmod(degrees + 3600.0f, 360.0f);
}
}  // namespace

class CameraRigTest : public MazeFloorFixture {
protected:
    // The stand is fetched from the room after the floor has been entered, and AdjustPlayer then
    // puts it at its goal, so that no test starts in the middle of a turn.
    void SetUp() override {
        MazeFloorFixture::SetUp();
        Enter(DungeonId::ID::PLAIN, 0);
        mStand = mRoom->CAMERA_STAND;
        mStand->AdjustPlayer();
    }
    float StandAngle() const { return mStand->GetFollowAngle(); }
    // The goal angle comes from the hero's grid direction, which changes at once on a turn, not
    // from the body that swings towards it over several frames.
    float HeroAngle() const { return Wrap(BaseObject::GetYaw(HeroCell().mDirection)); }

    CameraStand* mStand = nullptr;
};

TEST_F(CameraRigTest, AdjustJumpsBehindTheHeroAtOnce) {
    EXPECT_NEAR(StandAngle(), HeroAngle(), 0.01f);
    const engine::Vec3 stand = mStand->GetSceneObject()->GetWorldPosition();
    EXPECT_FLOAT_EQ(stand.x, 30.0f);
    EXPECT_FLOAT_EQ(stand.z, 40.0f);
    PlaceHero(3, 3, D::DOWN);
    mStand->AdjustPlayer();
    EXPECT_NEAR(StandAngle(), 270.0f, 0.01f);
}

TEST_F(CameraRigTest, TurningFollowsAtThreeHundredSixtyDegreesPerSecondTheShortWay) {
    // The hero turns left from RIGHT (180) to UP (90): a quarter turn the negative way.
    mRoom->InputKey(D::LEFT);
    float previous = StandAngle();
    int frames = 0;
    // The frame limit ends the loop if the stand does not arrive. The room is updated first so
    // that the stand follows the body's newest angle. Between 180 and 90 no wrap occurs, so a
    // plain comparison shows the direction of travel.
    while (std::fabs(StandAngle() - HeroAngle()) >= 1.0f && frames < 120) {
        mRoom->UpdateRoom(FRAME);
        mStand->UpdateCameraStand(FRAME);
        const float now = StandAngle();
        EXPECT_LE(now, previous + 0.01f) << "never the long way round";
        EXPECT_LE(previous - now, 360.0f * FRAME + 0.01f);
        previous = now;
        ++frames;
    }
    // The body swings over 0.2 s and the stand follows at 6 degrees a frame.
    EXPECT_GE(frames, 14);
    // At 6 degrees a frame a quarter turn takes 15 frames; the upper limit leaves room for a stand
    // that lags behind the swinging body.
    EXPECT_LE(frames, 20);
    EXPECT_NEAR(StandAngle(), 90.0f, 1.0f);
}

TEST_F(CameraRigTest, SmallDifferencesDoNotTurnTheStand) {
    const float before = mStand->GetSceneObject()->GetLocalEulerAngles().y;
    // Sets the body's yaw directly, with no turn of the grid direction. A difference of half a
    // degree must leave the stand's yaw exactly as it was, which is why the turning test accepts
    // an end within one degree.
    Hero().BODY_GROUP->SetLocalEulerAngles({0.0f, 0.5f, 0.0f});
    mStand->UpdateCameraStand(FRAME);
    EXPECT_FLOAT_EQ(mStand->GetSceneObject()->GetLocalEulerAngles().y, before);
}

TEST_F(CameraRigTest, CommandPositionMovesTheCameraOverAFifthOfASecond) {
    engine::SceneObject* camera = mStand->CAMERA->GetSceneObject();
    mStand->ChangeCameraPosition(CameraStand::CAMERA_POSITION::DEFAULT);
    EXPECT_FLOAT_EQ(mStand->GetCameraMoveCount(), 0.0f) << "the current position starts no move";
    mStand->ChangeCameraPosition(CameraStand::CAMERA_POSITION::COMMAND);
    // Half of the 0.2 s gives the midpoint of the two poses: x between 4 and 1 is 2.5, z between
    // -40 and -25 is -32.5, and the tilt between 0 and -15 is -7.5.
    mStand->UpdateCameraStand(0.1f);
    EXPECT_NEAR(camera->GetLocalPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(camera->GetLocalPosition().z, -32.5f, 1e-4f);
    EXPECT_NEAR(camera->GetLocalEulerAngles().x, -7.5f, 1e-4f);
    // The total is now 0.3 s, past the end of the move, and the camera must stand exactly on the
    // pose without overshooting.
    mStand->UpdateCameraStand(0.2f);
    EXPECT_EQ(camera->GetLocalPosition(), (engine::Vec3{1.0f, 2.0f, -25.0f}));
    EXPECT_FLOAT_EQ(camera->GetLocalEulerAngles().x, -15.0f);
    mStand->ChangeCameraPosition(CameraStand::CAMERA_POSITION::DEFAULT);
    mStand->UpdateCameraStand(0.25f);
    EXPECT_EQ(camera->GetLocalPosition(), (engine::Vec3{4.0f, 4.0f, -40.0f}));
    EXPECT_FLOAT_EQ(camera->GetLocalEulerAngles().x, 0.0f);
}

TEST_F(CameraRigTest, EdgeRingPlacesItsWallsOnHalfTheRing) {
    WallManager& walls = *mStand->WALL_MANAGER;
    walls.UpdateWalls(0.0f);
    const auto& blocks = walls.GetBlockList();
    // The ring runs from -1 to 18 on both axes, which makes 4 * 19 = 76 positions, and 37 walls
    // cover just under half. At 0 degrees they follow z = 18 from x 0 to 18, then x = 18 down to z
    // 0.
    ASSERT_EQ(blocks.size(), 37u);
    for (int k = 0; k <= 18; ++k) {
        EXPECT_EQ(blocks[k]->GetGridPosition().mPosX, k);
        EXPECT_EQ(blocks[k]->GetGridPosition().mPosZ, 18);
    }
    EXPECT_EQ(blocks[36]->GetGridPosition().mPosX, 18);
    EXPECT_EQ(blocks[36]->GetGridPosition().mPosZ, 0);
    for (const FloorBlock* b : blocks) {
        EXPECT_EQ(b->GetGridPosition().mPosY, -1);
    }
    // 180 degrees starts at position 38, the near row, and ends at 74 on the left side.
    walls.UpdateWalls(180.0f);
    EXPECT_EQ(blocks[0]->GetGridPosition().mPosX, 17);
    EXPECT_EQ(blocks[0]->GetGridPosition().mPosZ, -1);
    EXPECT_EQ(blocks[36]->GetGridPosition().mPosX, -1);
    EXPECT_EQ(blocks[36]->GetGridPosition().mPosZ, 17);
    // 300 degrees starts at position 63 and wraps from 75 to 0.
    walls.UpdateWalls(300.0f);
    // The start is 300 * 76 / 360 = 63.3, cut to 63, so block 12 stands on position 75, the corner
    // at (-1, 18), and block 13 on position 0.
    EXPECT_EQ(blocks[12]->GetGridPosition().mPosX, -1);
    EXPECT_EQ(blocks[12]->GetGridPosition().mPosZ, 18);
    EXPECT_EQ(blocks[13]->GetGridPosition().mPosX, 0);
    EXPECT_EQ(blocks[13]->GetGridPosition().mPosZ, 18);
    int x = 0;
    int z = 0;
    WallManager::GetRingCell(75, x, z);
    EXPECT_EQ(std::make_pair(x, z), std::make_pair(-1, 18));
}

TEST_F(CameraRigTest, RestylingTheRingWithItsOwnStyleChangesNothing) {
    WallManager& walls = *mStand->WALL_MANAGER;
    const auto* model = walls.GetBlockList().front()->GetModelRenderer();
    ASSERT_NE(model, nullptr);
    // A copy of the handle keeps the old model alive, so a newly loaded one cannot pass the
    // comparison by reusing its address.
    const auto before = model->mModel;
    walls.InitWalls(FloorTypeId::ID::PLAIN, BlockId::ID::WALLEDGE);
    EXPECT_EQ(model->mModel, before);
    walls.InitWalls(FloorTypeId::ID::CAVE, BlockId::ID::WALLEDGE);
    EXPECT_EQ(walls.GetBlockList().front()->GetFloorTypeId(), FloorTypeId::ID::CAVE);
}

class MazePieceTest : public GameFixture {};

TEST_F(MazePieceTest, MarkerRangePiecesAreChosenWhenTheGroupTurnsOn) {
    Marker& marker = *Marker::CreateMarker(engine::SceneObject::Create("Hero"));
    auto shown = [&](int k) {
        return marker.ATK_RANGE[static_cast<size_t>(k - 1)]->IsActiveSelf();
    };
    marker.SetRedconeEnableFlg(true);
    EXPECT_TRUE(marker.RED_CONE->IsActiveSelf());
    marker.SetAttackRangeEnableFlg(true, 2);
    EXPECT_FALSE(marker.RED_CONE->IsActiveSelf());
    EXPECT_TRUE(marker.ATK_RANGE_GROUP->IsActiveSelf());
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3));
    // The pieces are picked on the change from hidden to shown, so the group has to be turned off
    // before another range can take effect.
    marker.SetAttackRangeEnableFlg(true, 4);
    EXPECT_FALSE(shown(3)) << "a new range while shown changes nothing";
    marker.SetAttackRangeEnableFlg(false, 0);
    EXPECT_FALSE(marker.ATK_RANGE_GROUP->IsActiveSelf());
    marker.SetRedconeEnableFlg(true);
    marker.UpdateMarker(1.5f);
    marker.UpdateMarker(1.0f);
    EXPECT_FLOAT_EQ(marker.GetRotateDegY(), 90.0f);
    EXPECT_FLOAT_EQ(marker.RED_CONE->GetLocalEulerAngles().y, 90.0f);
}

TEST_F(MazePieceTest, EffectShowsThreeFramesAtItsInterval) {
    Effect& effect = *Effect::CreateEffectObject(nullptr, "Effect");
    effect.PlayEffect(EffectId::ID::SLASH_FIRE);
    EXPECT_EQ(effect.GetShownFrameIndex(), 3);
    EXPECT_TRUE(effect.EFFECT_RENDERER->GetSceneObject()->IsActiveSelf());
    effect.UpdateEffect(0.05f);
    EXPECT_EQ(effect.GetShownFrameIndex(), 3);
    // Now 0.10 s have passed against an interval of 0.08 s, so the next frame shows. The new wait
    // starts at the full 0.08 s, not at 0.06 s.
    effect.UpdateEffect(0.05f);
    EXPECT_EQ(effect.GetShownFrameIndex(), 4);
    EXPECT_FLOAT_EQ(effect.GetWaitTime(), 0.08f) << "the remainder is dropped";
    effect.PlayEffect(EffectId::ID::SLASH_FIRE);
    EXPECT_EQ(effect.GetShownFrameIndex(), 3) << "playing again restarts";
    effect.UpdateEffect(0.08f);
    effect.UpdateEffect(0.08f);
    EXPECT_EQ(effect.GetShownFrameIndex(), 5);
    effect.UpdateEffect(0.08f);
    EXPECT_EQ(effect.GetShownFrameIndex(), -1);
    EXPECT_FALSE(effect.EFFECT_RENDERER->GetSceneObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(effect.GetWaitTime(), 0.0f);

    effect.PlayEffect(EffectId::ID::ZERO);
    EXPECT_EQ(effect.GetShownFrameIndex(), -1);
    effect.UpdateEffect(0.08f);
    EXPECT_FLOAT_EQ(effect.GetWaitTime(), 0.0f);
}

TEST(EffectFrameTest, FrameIndicesIntervalsAndPaths) {
    EXPECT_EQ(Effect::GetFrameIndex(EffectId::ID::SLASH_NORMAL, 0), 0);
    // Effects hold three frames each in one running count: index 107 is (36 - 1) * 3 + 2, the last
    // one. Id 37 and a count of 3 both fall outside and give -1.
    EXPECT_EQ(Effect::GetFrameIndex(EffectId::ID::WILDERNESS, 2), 107);
    EXPECT_EQ(Effect::GetFrameIndex(EffectId::ID::ZERO, 0), -1);
    EXPECT_EQ(Effect::GetFrameIndex(EffectId::ID::POISON, 3), -1);
    EXPECT_EQ(Effect::GetFrameIndex(static_cast<EffectId::ID>(37), 0), -1);
    for (EffectId::ID slow :
         {EffectId::ID::MAGIC_FIRE, EffectId::ID::MAGIC_WATER, EffectId::ID::MAGIC_EARTH,
          EffectId::ID::MAGIC_DARK, EffectId::ID::POISON, EffectId::ID::WILDERNESS}) {
        EXPECT_FLOAT_EQ(Effect::GetInterval(slow), 0.12f);
    }
    EXPECT_FLOAT_EQ(Effect::GetInterval(EffectId::ID::MAGIC_LIGHT), 0.08f);
    EXPECT_FLOAT_EQ(Effect::GetInterval(EffectId::ID::HEAT_BLADE), 0.08f);
    EXPECT_EQ(Effect::GetFramePath(0), "Voxels/Effects/slash_normal1");
    EXPECT_EQ(Effect::GetFramePath(107), "Voxels/Effects/wilderness3");
    EXPECT_EQ(Effect::GetFramePath(108), "");
}
