/*
 * Checks the hero object: how long its actions last and which may interrupt which, charging,
 * turning, the grave pose and the models it carries. The tests start an action, advance it with
 * UpdatePlayer or with Run, and read both the action's counters and the transforms of the body,
 * inner body and weapon groups. Starting an action sets its first pose at once, so several checks
 * come before any update. The carry slot test works on the save data in Global, which SetUp and
 * TearDown discard so that tests don't influence each other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../GameFixture.h"
#include "engine/SceneObject.h"
#include "game/actors/Player.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/save/Global.h"

namespace {

using A = Player::ACTION;

constexpr float EPS = 1e-4f;

class PlayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Global is dropped before the player is created and equipped, so the hero starts each
        // test with the two items below and fresh save data.
        Global::DestroyInstance();
        mPlayer = Player::CreatePlayerObject(nullptr);
        mPlayer->ChangeWeapon(WeaponId::ID::LONGSWORD, 1, 0);
        mPlayer->ChangeArmor(ArmorId::ID::HEROARMOR, 1, 0);
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }
    // Frames of the scene's step: the hero is updated by its controller, here by hand.
    void Run(float seconds, float step = 1.0f / 60.0f) {
        // The small margin keeps rounding in t from adding a frame: 0.1 s at 1/60 s is 6 frames,
        // not 7. A time that isn't a whole number of steps is rounded up, so 0.11 s runs 7 frames.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) {
            mPlayer->UpdatePlayer(step);
        }
    }
    static WeaponId::ID WeaponOfType(WeaponTypeId::ID type) {
        for (const WeaponParamData& row : WeaponParamMaster::PARAM_MAP) {
            // Skips the bare hand, which is a row of the table with a type of its own and would
            // otherwise be returned as a weapon of that type. ZERO is the result only if no row
            // matches.
            if (row.mWeaponType == type && row.mWeaponId != WeaponId::ID::ZERO) {
                return row.mWeaponId;
            }
        }
        return WeaponId::ID::ZERO;
    }
    static int LiveChildren(const engine::SceneObject* group) {
        int n = 0;
        for (const auto& child : group->GetChildren()) {
            // Destroyed children can still be in the list after a model was replaced, so the plain
            // size of the list would count old models too.
            n += child->IsDestroyed() ? 0 : 1;
        }
        return n;
    }
    // Returns the first child not marked destroyed, or null if there is none. The group keeps
    // ownership of it.
    static engine::SceneObject* LiveChild(const engine::SceneObject* group) {
        for (const auto& child : group->GetChildren()) {
            if (!child->IsDestroyed()) {
                return child.get();
            }
        }
        return nullptr;
    }
    static void ExpectVec(engine::Vec3 actual, engine::Vec3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, EPS) << what;
        EXPECT_NEAR(actual.y, expected.y, EPS) << what;
        EXPECT_NEAR(actual.z, expected.z, EPS) << what;
    }
    // The groups return to zero offset, zero rotation and scale 1 between actions. The way a
    // weapon is held is set on the model below WEAPON_GROUP, so it doesn't disturb the check.
    void ExpectRestPose() {
        ExpectVec(mPlayer->BODY_GROUP->GetLocalPosition(), {}, "body position");
        ExpectVec(mPlayer->BODY_GROUP->GetLocalEulerAngles(), {}, "body rotation");
        ExpectVec(mPlayer->BODY_GROUP->GetLocalScale(), {1, 1, 1}, "body scale");
        ExpectVec(mPlayer->BODY_ATK_GROUP->GetLocalPosition(), {}, "inner body position");
        ExpectVec(mPlayer->BODY_ATK_GROUP->GetLocalScale(), {1, 1, 1}, "inner body scale");
        ExpectVec(mPlayer->WEAPON_GROUP->GetLocalPosition(), {}, "weapon position");
        ExpectVec(mPlayer->WEAPON_GROUP->GetLocalEulerAngles(), {}, "weapon rotation");
    }

    Player* mPlayer = nullptr;
};

// Expected length of an action and, for attacks, the time from its start until the damage falls
// due.
struct Timing {
    A mAction;
    float mFinish;
    float mDelay;  // negative: not an attack
};

// In the attack rows the delay is shorter than the action, so the hit falls due while the motion
// is still playing.
constexpr Timing TIMINGS[] = {
    {A::PONIN, 0.5f, -1},
    {A::CHON, 0.3f, -1},
    {A::ZUB, 1.0f, -1},
    {A::HOP, 0.2f, -1},
    {A::LANDING, 0.2f, -1},
    {A::STEP_FRONT1, 0.15f, -1},
    {A::STEP_BACK1, 0.15f, -1},
    {A::TURN_LEFT, 0.2f, -1},
    {A::TURN_RIGHT, 0.2f, -1},
    {A::ATTACK_SWORD, 0.4f, 0.2f},
    {A::ATTACK_KNIFE, 0.16f, 0.08f},
    {A::ATTACK_HAMMER, 1.0f, 0.75f},
    {A::ATTACK_SPEAR, 0.5f, 0.1f},
    {A::ATTACK_BOW, 0.6f, 0.4f},
    {A::ATTACK_WAND, 0.8f, 0.6f},
    {A::ATTACK_DICE, 0.5f, 0.25f},
    {A::ATTACK_MAGIC, 1.2f, 0.6f},
};

}  // namespace

TEST_F(PlayerTest, EveryActionLastsItsTimeAndReturnsToRestWithThePoseReset) {
    for (const Timing& t : TIMINGS) {
        // Forced, so that the start doesn't depend on how the previous row ended.
        ASSERT_TRUE(mPlayer->InitAction(t.mAction, true));
        EXPECT_FLOAT_EQ(mPlayer->GetActionFinishCount(), t.mFinish) << static_cast<int>(t.mAction);
        EXPECT_EQ(mPlayer->IsAttacking(), t.mDelay >= 0.0f);
        if (t.mDelay >= 0.0f) {
            EXPECT_FLOAT_EQ(mPlayer->GetDamageDelayCount(), t.mDelay);
        }
        // Stops 0.05 s short of the end to show that the action isn't cut early; the 0.1 s that
        // follow carry it past the end.
        Run(t.mFinish - 0.05f);
        EXPECT_EQ(mPlayer->GetCurrentAction(), t.mAction);
        Run(0.1f);
        EXPECT_EQ(mPlayer->GetCurrentAction(), A::ZERO) << static_cast<int>(t.mAction);
        EXPECT_FALSE(mPlayer->IsAttacking());
        ExpectRestPose();
    }
}

TEST_F(PlayerTest, TheLastMotionFrameIsDrawnAtFullProgress) {
    mPlayer->DoStepFront1(false);
    EXPECT_FLOAT_EQ(mPlayer->BODY_GROUP->GetLocalPosition().x, 5.0f);  // one cell back
    mPlayer->UpdatePlayer(0.1f);
    // 0.1 s of a 0.15 s step is two thirds of the way, which leaves a third of the 5 units.
    EXPECT_NEAR(mPlayer->BODY_GROUP->GetLocalPosition().x, 5.0f / 3.0f, EPS);
    mPlayer->UpdatePlayer(0.1f);
    // The second 0.1 s would make 0.2 s, but the count stops at 0.15. The step is thus drawn once
    // at its exact end and is cleared only by the update after that, even if frames are long.
    EXPECT_FLOAT_EQ(mPlayer->GetActionCount(), 0.15f);
    EXPECT_NEAR(mPlayer->BODY_GROUP->GetLocalPosition().x, 0.0f, EPS);
    EXPECT_EQ(mPlayer->GetCurrentAction(), A::STEP_FRONT1);
    mPlayer->UpdatePlayer(0.01f);
    EXPECT_EQ(mPlayer->GetCurrentAction(), A::ZERO);

    mPlayer->DoStepBack1(false);
    // A step back starts on the other side of the resting place, hence the negative offset.
    EXPECT_FLOAT_EQ(mPlayer->BODY_GROUP->GetLocalPosition().x, -5.0f);
}

TEST_F(PlayerTest, AStepCutsARunningStepShortUnlessSlowedDown) {
    mPlayer->DoStepFront1(false);
    Run(0.1f);
    // A running step does not block the next one: it restarts from 0 with the body a full cell
    // back, which lets steps follow each other without waiting.
    EXPECT_TRUE(mPlayer->IsAbleStep());
    mPlayer->DoStepFront1(false);
    EXPECT_FLOAT_EQ(mPlayer->GetActionCount(), 0.0f);
    EXPECT_FLOAT_EQ(mPlayer->BODY_GROUP->GetLocalPosition().x, 5.0f);

    mPlayer->DoStepSlowDown();
    // Slowing multiplies the length by 1.25, from 0.15 to 0.1875 s. It also bars the next step
    // from cutting in, while IsAbleControl stays true.
    EXPECT_FLOAT_EQ(mPlayer->GetActionFinishCount(), 0.1875f);
    EXPECT_FALSE(mPlayer->IsAbleStep());
    EXPECT_TRUE(mPlayer->IsAbleControl());

    mPlayer->StopAction();
    mPlayer->DoTurn(true, false);
    mPlayer->DoStepSlowDown();  // only a step is slowed
    EXPECT_FLOAT_EQ(mPlayer->GetActionFinishCount(), 0.2f);
    EXPECT_FALSE(mPlayer->IsAbleStep());
    // A turn blocks control as well as steps, unlike a slowed step, which blocks only steps.
    EXPECT_FALSE(mPlayer->IsAbleControl());
}

TEST_F(PlayerTest, AttacksFollowTheWeaponClassAndTirednessSlowsThem) {
    struct Case {
        WeaponTypeId::ID mType;
        A mAction;
    };
    const Case cases[] = {
        {WeaponTypeId::ID::SWORD, A::ATTACK_SWORD},   {WeaponTypeId::ID::KNIFE, A::ATTACK_KNIFE},
        {WeaponTypeId::ID::HAMMER, A::ATTACK_HAMMER}, {WeaponTypeId::ID::SPEAR, A::ATTACK_SPEAR},
        {WeaponTypeId::ID::BOW, A::ATTACK_BOW},       {WeaponTypeId::ID::WAND, A::ATTACK_WAND},
        {WeaponTypeId::ID::DICE, A::ATTACK_DICE},
    };
    for (const Case& c : cases) {
        mPlayer->ChangeWeapon(WeaponOfType(c.mType), 1, 0);
        // The return value is the same damage delay the player keeps, so a caller can schedule the
        // hit from it.
        const float delay = mPlayer->DoAttack(true, false, false);
        EXPECT_EQ(mPlayer->GetCurrentAction(), c.mAction);
        EXPECT_FLOAT_EQ(delay, mPlayer->GetDamageDelayCount());
        EXPECT_TRUE(mPlayer->IsAttacking());
        EXPECT_FALSE(mPlayer->IsAbleControl());
    }

    mPlayer->ChangeWeapon(WeaponOfType(WeaponTypeId::ID::BOW), 1, 0);
    // The second argument stretches both times by 1.25: the bow's delay goes from 0.4 to 0.5 s and
    // its length from 0.6 to 0.75 s.
    EXPECT_FLOAT_EQ(mPlayer->DoAttack(true, true, false), 0.5f);
    EXPECT_FLOAT_EQ(mPlayer->GetActionFinishCount(), 0.75f);

    // The third argument selects the magic motion whatever weapon is held; the bow is still
    // equipped here.
    EXPECT_FLOAT_EQ(mPlayer->DoAttack(true, false, true), 0.6f);
    EXPECT_EQ(mPlayer->GetCurrentAction(), A::ATTACK_MAGIC);

    // Unforced, an attack waits for the running action.
    EXPECT_FLOAT_EQ(mPlayer->DoAttack(false, false, false), 0.0f);
    EXPECT_EQ(mPlayer->GetCurrentAction(), A::ATTACK_MAGIC);
}

TEST_F(PlayerTest, AnUnforcedActionWaitsAndAForcedOneReplacesWithAFreshPose) {
    mPlayer->DoPonin(true);
    Run(0.1f);
    EXPECT_NE(mPlayer->BODY_GROUP->GetLocalScale().x, 1.0f);
    EXPECT_FALSE(mPlayer->InitAction(A::HOP, false));
    EXPECT_EQ(mPlayer->GetCurrentAction(), A::PONIN);
    // A refused action must not touch the running one, so its time count stays where it was.
    EXPECT_NEAR(mPlayer->GetActionCount(), 0.1f, EPS);

    EXPECT_TRUE(mPlayer->DoHop(true));
    EXPECT_EQ(mPlayer->GetCurrentAction(), A::HOP);
    // Checked before any update: the half-played bounce has to be cleared when the hop starts, or
    // its scale would stay mixed into the new motion.
    ExpectRestPose();
    // Half of the 0.2 s hop.
    mPlayer->UpdatePlayer(0.1f);
    EXPECT_NEAR(mPlayer->BODY_GROUP->GetLocalPosition().y, 0.5f, EPS);  // top of the hop
}

TEST_F(PlayerTest, ARepeatedBounceContinuesFromItsMidpoint) {
    mPlayer->DoChon(true);
    Run(0.05f);
    mPlayer->DoChon(true);
    // The action lasts 0.3 s. Repeating it at 0.05 s, before the middle, moves it on to 0.15 s
    // instead of starting over.
    EXPECT_FLOAT_EQ(mPlayer->GetActionCount(), 0.15f);
    Run(0.1f);
    // The count is now 0.15 + 0.1 = 0.25 s, beyond the middle, so this repeat begins at 0.
    mPlayer->DoChon(true);  // past the midpoint: it starts over
    EXPECT_FLOAT_EQ(mPlayer->GetActionCount(), 0.0f);
}

TEST_F(PlayerTest, AChargeFillsInThreeQuartersOfASecondOfControllableTime) {
    mPlayer->ChargeStart();
    EXPECT_TRUE(mPlayer->IsCharging());
    // A full charge takes 0.75 s, and 0.45 of that is 60 %.
    mPlayer->UpdatePlayer(0.45f);  // 60 % of the charge: the swell peaks
    ExpectVec(mPlayer->BODY_ATK_GROUP->GetLocalScale(), {1.1f, 0.9f, 1.1f}, "swell at its peak");
    EXPECT_FALSE(mPlayer->IsCharged());

    mPlayer->DoTurn(true, false);
    // Stays inside the 0.2 s turn, so none of this time may reach the charge.
    Run(0.15f);
    EXPECT_FLOAT_EQ(mPlayer->GetChargeCount(), 0.45f);  // a turn does not charge
    mPlayer->DoStepFront1(false);
    // A step leaves the hero controllable, so the charge goes on: 0.45 + 0.2 = 0.65. The whole
    // update counts, although the step itself ends after 0.15 s.
    mPlayer->UpdatePlayer(0.2f);
    EXPECT_FLOAT_EQ(mPlayer->GetChargeCount(), 0.65f);
    mPlayer->DoAttack(true, false, false);
    Run(0.2f);
    EXPECT_FLOAT_EQ(mPlayer->GetChargeCount(), 0.65f);  // nor does an attack
    // The attack has about 0.2 s left, and the rest of these two runs is more than the 0.1 s still
    // needed to fill the charge.
    Run(0.5f);
    Run(0.2f);
    EXPECT_TRUE(mPlayer->IsCharged());
    ExpectVec(mPlayer->BODY_ATK_GROUP->GetLocalScale(), {1, 1, 1}, "back to normal when full");

    mPlayer->ChargeStop();
    EXPECT_FALSE(mPlayer->IsCharging());
    EXPECT_FALSE(mPlayer->IsCharged());
}

TEST_F(PlayerTest, TurningLeftFourTimesComesBackAroundAndTheBodySwingsIntoTheFacing) {
    mPlayer->SetDirection(DirectionId::ID::UP);
    const DirectionId::ID expected[] = {DirectionId::ID::LEFT, DirectionId::ID::DOWN,
                                        DirectionId::ID::RIGHT, DirectionId::ID::UP};
    for (DirectionId::ID dir : expected) {
        // No time passes between the turns, so this also shows that a turn may replace one still
        // running.
        mPlayer->DoTurn(true, false);
        EXPECT_EQ(mPlayer->GetDirection(), dir);
        // The object itself takes the new yaw at once; only the body group starts 90 degrees off
        // and swings back to 0. Code that reads the facing therefore never sees a half-finished
        // turn.
        EXPECT_FLOAT_EQ(mPlayer->GetSceneObject()->GetLocalEulerAngles().y,
                        BaseObject::GetYaw(dir));
        EXPECT_FLOAT_EQ(mPlayer->BODY_GROUP->GetLocalEulerAngles().y, 90.0f);
    }
    mPlayer->DoTurn(false, true);
    EXPECT_EQ(mPlayer->GetDirection(), DirectionId::ID::RIGHT);
    EXPECT_FLOAT_EQ(mPlayer->BODY_GROUP->GetLocalEulerAngles().y, -90.0f);
    // The second argument slows the turn by the same factor of 1.25, from 0.2 to 0.25 s, which
    // makes 0.125 s its middle, where half of the 90 degrees is left.
    EXPECT_FLOAT_EQ(mPlayer->GetActionFinishCount(), 0.25f);
    mPlayer->UpdatePlayer(0.125f);
    EXPECT_NEAR(mPlayer->BODY_GROUP->GetLocalEulerAngles().y, -45.0f, EPS);
}

TEST_F(PlayerTest, TheGraveReplacesArmourAndWeapon) {
    EXPECT_FALSE(mPlayer->IsGrave());
    mPlayer->SetGravePose(true);
    EXPECT_TRUE(mPlayer->IsGrave());
    // Both groups are switched off, not emptied, so leaving the grave brings the same equipment
    // back without loading it again.
    EXPECT_FALSE(mPlayer->ARMOR_GROUP->IsActiveSelf());
    EXPECT_FALSE(mPlayer->WEAPON_GROUP->IsActiveSelf());
    mPlayer->SetGravePose(false);
    EXPECT_FALSE(mPlayer->IsGrave());
    EXPECT_TRUE(mPlayer->ARMOR_GROUP->IsActiveSelf());
    EXPECT_TRUE(mPlayer->WEAPON_GROUP->IsActiveSelf());
}

TEST_F(PlayerTest, TheWeaponSitsInTheHandByItsClass) {
    struct Case {
        WeaponTypeId::ID mType;
        engine::Vec3 mPosition;
        float mRoll;
    };
    // Offset and roll of the model in the hand for each weapon class. The last two values, 7 and
    // -1, have no entry of their own and must give zero for both instead of reading outside a
    // table.
    const Case cases[] = {
        {WeaponTypeId::ID::SWORD, {-1.8f, -0.9f, 0}, 0},
        {WeaponTypeId::ID::KNIFE, {-0.9f, -1.4f, 0}, 25},
        {WeaponTypeId::ID::HAMMER, {-1.8f, -0.9f, 0}, 0},
        {WeaponTypeId::ID::SPEAR, {0.5f, -1.4f, 0}, 40},
        {WeaponTypeId::ID::BOW, {-1.0f, -1.1f, 0}, 35},
        {WeaponTypeId::ID::WAND, {-1.8f, -0.9f, 0}, 10},
        {WeaponTypeId::ID::DICE, {-2.0f, -0.9f, 0}, 0},
        {static_cast<WeaponTypeId::ID>(7), {0, 0, 0}, 0},
        {static_cast<WeaponTypeId::ID>(-1), {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        ExpectVec(Player::GetWeaponDefaultPosition(c.mType), c.mPosition, "position");
        ExpectVec(Player::GetWeaponDefaultEuler(c.mType), {0, 0, c.mRoll}, "rotation");
    }

    const WeaponId::ID spear = WeaponOfType(WeaponTypeId::ID::SPEAR);
    mPlayer->ChangeWeapon(spear, 3, 0);
    // SetUp already gave the hero a longsword, so a single live child shows that the old model was
    // discarded when the spear came.
    ASSERT_EQ(LiveChildren(mPlayer->WEAPON_GROUP), 1);
    const engine::SceneObject* model = LiveChild(mPlayer->WEAPON_GROUP);
    EXPECT_EQ(model->GetName(),
              std::string("Voxels/Weapons/") + WeaponParamMaster::GetParam(spear).mNameFile);
    // The hand offset is found on the model and not on WEAPON_GROUP, which leaves the group free
    // for the attack motions.
    ExpectVec(model->GetLocalPosition(), {0.5f, -1.4f, 0}, "spear position");
    ExpectVec(model->GetLocalEulerAngles(), {0, 0, 40}, "spear rotation");
    ExpectVec(model->GetLocalScale(), {0.3f, 0.3f, 0.3f}, "spear scale");
    EXPECT_EQ(mPlayer->GetData().mWeaponParam->mWeaponId, spear);
    EXPECT_EQ(mPlayer->GetData().GetWeaponLevel(), 3);

    mPlayer->ChangeArmor(ArmorId::ID::HEROARMOR, 2, 0);
    ASSERT_EQ(LiveChildren(mPlayer->ARMOR_GROUP), 1);
    // The armour is deeper than the weapon: z is scaled by 0.6, against 0.3 on the other axes.
    ExpectVec(LiveChild(mPlayer->ARMOR_GROUP)->GetLocalScale(), {0.3f, 0.3f, 0.6f}, "armour scale");
}

TEST_F(PlayerTest, EquippingByCarrySlotRemembersTheSlotAndIgnoresSlotsOutsideTheBag) {
    // A reference into the same save data the player writes to, so the changed slot numbers can be
    // read back here.
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    const WeaponId::ID knife = WeaponOfType(WeaponTypeId::ID::KNIFE);
    // Slots 2, 3 and 1 differ from each other, so mixing up the weapon, armour and ring indices
    // would be noticed.
    save.SetCarryWeapon(2, knife, 7, 123456);
    save.SetCarryArmor(3, ArmorId::ID::HEROARMOR, 4, 0);
    save.SetCarryRing(1, RingId::ID::LIFERING, 5);

    mPlayer->ChangeWeaponByCarryIndex(2);
    mPlayer->ChangeArmorByCarryIndex(3);
    mPlayer->ChangeRingByCarryIndex(1);
    EXPECT_EQ(save.mCurrentWeaponIndex, 2);
    EXPECT_EQ(save.mCurrentArmorIndex, 3);
    EXPECT_EQ(save.mCurrentRingIndex, 1);
    EXPECT_EQ(mPlayer->GetData().mWeaponParam->mWeaponId, knife);
    EXPECT_EQ(mPlayer->GetData().GetWeaponLevel(), 7);
    EXPECT_EQ(mPlayer->GetData().GetArmorLevel(), 4);
    EXPECT_EQ(mPlayer->GetData().mRingData.mLevel, 5);

    // One value above the bag and one below it. Neither may change the remembered slot or the
    // equipment, so the checks after the loop repeat the earlier values.
    for (int outside : {7, -1}) {
        mPlayer->ChangeWeaponByCarryIndex(outside);
        mPlayer->ChangeArmorByCarryIndex(outside);
        mPlayer->ChangeRingByCarryIndex(outside);
    }
    EXPECT_EQ(save.mCurrentWeaponIndex, 2);
    EXPECT_EQ(save.mCurrentArmorIndex, 3);
    EXPECT_EQ(save.mCurrentRingIndex, 1);
    EXPECT_EQ(mPlayer->GetData().mWeaponParam->mWeaponId, knife);

    // Slot 5 lies inside the bag, so in contrast to 7 and -1 the request is carried out and the
    // knife is put away.
    mPlayer->ChangeWeaponByCarryIndex(5);  // an empty slot equips the bare hand
    EXPECT_EQ(mPlayer->GetData().mWeaponParam->mWeaponId, WeaponId::ID::ZERO);
}
