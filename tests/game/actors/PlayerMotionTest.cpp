/*
 * Checks the pose of the hero's attack motions at chosen points of their progress. The rows of
 * POSES are the parameters of one test, which forces the attack, advances it in a single update to
 * the wanted progress and compares the inner body and weapon groups with the row. NameOf turns a
 * row into the test's name and is also used when a failure prints the row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "../GameFixture.h"
#include "engine/SceneObject.h"
#include "game/actors/Player.h"
#include "game/save/Global.h"

namespace {

using A = Player::ACTION;

// Wide enough for values rounded to four decimals in the table, such as 1.0607.
constexpr float EPS = 1e-3f;

// The pose of one attack motion at one point of its progress.
struct Pose {
    // Progress is a fraction of the action's length, and an empty optional leaves that value
    // unchecked. The first row, for example, expects the sword at a quarter of its swing to have
    // the inner body at x -0.625 and y 2 and the weapon unrolled, and says nothing about squash or
    // weapon position.
    A mAction;
    float mProgress;
    std::optional<float> mAtkX;
    std::optional<float> mAtkY;
    std::optional<float> mAtkSquash;  // k of the scale (1 + k, 1 - k, 1 + k)
    std::optional<float> mWeaponX;
    std::optional<float> mWeaponY;
    std::optional<float> mRoll;
};

// Attacks by their motion's name and the progress in thousandths: sword_250.
std::string NameOf(const Pose& p) {
    // Must follow the order of the Player's attack actions from ATTACK_SWORD on, since the
    // action's distance from it is used as the index.
    constexpr const char* ATTACKS[] = {"sword", "knife", "hammer", "spear",
                                       "bow",   "wand",  "dice",   "magic"};
    const int attack = static_cast<int>(p.mAction) - static_cast<int>(A::ATTACK_SWORD);
    // Adding 0.5 before the cut to int rounds to the nearest thousandth, so a float just below 200
    // still gives 200; 0.8125 becomes magic_813. GoogleTest needs unique names, so one attack
    // can't have two rows that round to the same thousandth.
    return std::string(ATTACKS[attack]) + "_" +
           std::to_string(static_cast<int>(p.mProgress * 1000.0f + 0.5f));
}

// GoogleTest finds this through the namespace of Pose and prints the name instead of the object's
// raw bytes.
void PrintTo(const Pose& p, std::ostream* os) {
    *os << NameOf(p);
}

// clang-format off
const Pose POSES[] = {
    {A::ATTACK_SWORD, 0.25f, -0.625f, 2.0f, {}, {}, {}, 0.0f},
    {A::ATTACK_SWORD, 0.75f, -0.625f, 0.75f, {}, {}, {}, 22.5f},
    {A::ATTACK_KNIFE, 0.2f, -0.625f, 0.25f, {}, -0.25f, {}, {}},
    {A::ATTACK_KNIFE, 0.75f, -0.625f, 1.0f, {}, 0.5f, {}, {}},
    {A::ATTACK_HAMMER, 0.1f, {}, {}, {}, {}, {}, -22.5f},
    {A::ATTACK_HAMMER, 0.325f, {}, {}, 0.1f, {}, {}, {}},
    {A::ATTACK_HAMMER, 0.625f, -0.625f, 2.0f, {}, {}, {}, 0.0f},
    {A::ATTACK_HAMMER, 0.875f, -0.625f, 0.75f, {}, {}, {}, 22.5f},
    {A::ATTACK_SPEAR, 0.125f, -0.625f, 0.25f, {}, -1.0f, {}, {}},
    {A::ATTACK_SPEAR, 0.75f, -0.625f, 1.5f, {}, -1.0f, {}, {}},
    {A::ATTACK_BOW, 0.2f, -0.375f, 1.0f, {}, {}, {}, 5.0f},
    {A::ATTACK_BOW, 0.8f, -0.375f, 0.75f, {}, {}, {}, 2.5f},
    {A::ATTACK_WAND, 0.1f, {}, {}, {}, {}, {}, -15.0f},
    {A::ATTACK_WAND, 0.625f, -0.375f, 1.0f, {}, {}, {}, 0.0f},
    {A::ATTACK_WAND, 0.875f, -0.375f, 0.75f, {}, {}, {}, 22.5f},
    {A::ATTACK_DICE, 0.25f, {}, 1.0f, {}, -1.5f, 1.5f, 30.0f},
    {A::ATTACK_DICE, 0.625f, {}, {}, 0.1f, -2.25f, 1.0607f, 45.0f},
    {A::ATTACK_MAGIC, 0.25f, {}, {}, 0.0f, {}, {}, {}},
    {A::ATTACK_MAGIC, 0.625f, {}, 1.0f, {}, {}, {}, {}},
    {A::ATTACK_MAGIC, 0.8125f, {}, {}, 0.1f, {}, {}, {}},
};
// clang-format on

class PlayerMotionTest : public GameFixture, public ::testing::WithParamInterface<Pose> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Drops the singleton before the player is created, so that no settings or save data from
        // an earlier test reach it.
        Global::DestroyInstance();
        mPlayer = Player::CreatePlayerObject(nullptr);
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }

    Player* mPlayer = nullptr;
};

}  // namespace

TEST_P(PlayerMotionTest, StrikesThroughItsPose) {
    const Pose& p = GetParam();
    ASSERT_TRUE(mPlayer->InitAction(p.mAction, true));
    // One step from zero reaches the progress without adding up rounding errors. A sword swing of
    // 0.4 s at progress 0.25 is advanced by 0.1 s.
    mPlayer->UpdatePlayer(p.mProgress * mPlayer->GetActionFinishCount());
    const engine::Vec3 atk = mPlayer->BODY_ATK_GROUP->GetLocalPosition();
    const engine::Vec3 atkScale = mPlayer->BODY_ATK_GROUP->GetLocalScale();
    const engine::Vec3 weapon = mPlayer->WEAPON_GROUP->GetLocalPosition();
    if (p.mAtkX) {
        EXPECT_NEAR(atk.x, *p.mAtkX, EPS);
    }
    if (p.mAtkY) {
        EXPECT_NEAR(atk.y, *p.mAtkY, EPS);
    }
    // A squash of 0 is still checked and demands the normal scale, unlike an empty one; 0.1 stands
    // for (1.1, 0.9, 1.1).
    if (p.mAtkSquash) {
        EXPECT_NEAR(atkScale.x, 1.0f + *p.mAtkSquash, EPS);
        EXPECT_NEAR(atkScale.y, 1.0f - *p.mAtkSquash, EPS);
        EXPECT_NEAR(atkScale.z, 1.0f + *p.mAtkSquash, EPS);
    }
    if (p.mWeaponX) {
        EXPECT_NEAR(weapon.x, *p.mWeaponX, EPS);
    }
    if (p.mWeaponY) {
        EXPECT_NEAR(weapon.y, *p.mWeaponY, EPS);
    }
    if (p.mRoll) {
        EXPECT_NEAR(mPlayer->WEAPON_GROUP->GetLocalEulerAngles().z, *p.mRoll, EPS);
    }
    // The body's outer pivot is left to steps and turns.
    EXPECT_FLOAT_EQ(mPlayer->BODY_GROUP->GetLocalPosition().x, 0.0f);
}

// ValuesIn makes one test per row, and the lambda names it after the motion and progress instead
// of a running index.
INSTANTIATE_TEST_SUITE_P(Poses, PlayerMotionTest, ::testing::ValuesIn(POSES),
                         [](const auto& info) { return NameOf(info.param); });
