/*
 * Checks a single Monster: the status computed from its kind and level, its two figures, its turn
 * timer, its death and its motions. SetUp puts one pawn on cell (5, 5), and the tests advance it
 * by calling UpdateMonster with chosen time steps, then read the transforms of its body group. The
 * logical state, such as facing or being alive, changes at once, while the body group only plays
 * the motion that leads there. Expected positions and scales are therefore tied to the exact sum
 * of the steps passed so far.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActorFixture.h"
#include "game/data/WeaponParamMaster.h"

namespace {

using A = Monster::ACTION;
using D = DirectionId::ID;

constexpr float EPS = 1e-4f;

class MonsterTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        PlaceHero(0, 0, D::UP);
        mMonster = PutKind(KindWith(MonsterAiId::ID::PAWN), 5, 5, D::LEFT, 10);
    }
    static void ExpectScale(const engine::SceneObject* object, engine::Vec3 expected) {
        const engine::Vec3 s = object->GetLocalScale();
        EXPECT_NEAR(s.x, expected.x, EPS);
        EXPECT_NEAR(s.y, expected.y, EPS);
        EXPECT_NEAR(s.z, expected.z, EPS);
    }
    // A kind whose status columns are all 100 %.
    static MonsterId::ID PlainKind() {
        // Takes the first row whose three percentages are 100, so that the figures in the status
        // tests depend on the level and boss flag alone. Falls back to the ZERO kind if no row
        // qualifies.
        for (const MonsterParamData& row : MonsterParamMaster::PARAM_MAP) {
            if (row.mStatusHp == 100 && row.mStatusPhysical == 100 && row.mStatusMagic == 100) {
                return row.mMonsterId;
            }
        }
        return MonsterId::ID::ZERO;
    }

    Monster* mMonster = nullptr;
};

}  // namespace

TEST_F(MonsterTest, StatusScalesWithLevelAndABossHasTripleHp) {
    struct Case {
        int mLevel;
        bool mBoss;
        int mHp;
        int mPower;
    };
    // The figures fit 7.5 HP and 1.8 power per level, brought to whole numbers: level 1 gives 8
    // and 2, level 2 gives 15 and 4, level 10 gives 75 and 18. The boss flag triples HP to 225 and
    // leaves the power at 18.
    const Case cases[] = {
        {1, false, 8, 2}, {2, false, 15, 4}, {10, false, 75, 18}, {10, true, 225, 18}};
    for (const Case& c : cases) {
        MonsterStatusData status;
        status.InitMonsterStatusData(PlainKind(), c.mLevel, c.mBoss);
        EXPECT_EQ(status.mHpMax, c.mHp) << c.mLevel;
        EXPECT_EQ(status.mHpNow, c.mHp) << c.mLevel;
        EXPECT_EQ(status.mPhysical, c.mPower) << c.mLevel;
        EXPECT_EQ(status.mMagic, c.mPower) << c.mLevel;
        EXPECT_EQ(status.mLevel, c.mLevel);
    }

    // A status that was never initialised already has the ZERO kind and the figures of level 1, so
    // its mParam can be read.
    const MonsterStatusData fresh;
    EXPECT_EQ(fresh.mParam->mMonsterId, MonsterId::ID::ZERO);
    EXPECT_EQ(fresh.mHpMax, 8);
    EXPECT_EQ(fresh.mPhysical, 2);
    EXPECT_EQ(fresh.mMagic, 2);

    MonsterStatusData named;
    const MonsterId::ID kind = KindWith(MonsterAiId::ID::PAWN);
    named.InitMonsterStatusData(kind, 3, false);
    const MonsterParamData& row = MonsterParamMaster::GetParam(kind);
    EXPECT_EQ(named.mNormalAttackParam->mAttackId, row.mNormalAttack);
    EXPECT_EQ(named.mDropWeaponName, WeaponParamMaster::GetParam(row.mDropWeapon).mNameEng);
    // The weapon name is picked by language when the status is initialised. The test therefore
    // initialises again after switching the flag before it expects the Japanese name.
    Global::Instance().SetEnglishFlg(false);
    named.InitMonsterStatusData(kind, 3, false);
    EXPECT_EQ(named.mDropWeaponName, WeaponParamMaster::GetParam(row.mDropWeapon).mNameJpn);
}

TEST_F(MonsterTest, ADamagedHugeLevelStillMakesALivingMonster) {
    MonsterStatusData status;
    // The largest 32-bit int as a level: 7.5 HP per level tripled for a boss is far beyond the int
    // range. Positive results show that the figures did not wrap round to a negative number or
    // zero.
    status.InitMonsterStatusData(PlainKind(), 2147483647, true);
    EXPECT_GT(status.mHpMax, 0);
    EXPECT_EQ(status.mHpNow, status.mHpMax);
    EXPECT_GT(status.mPhysical, 0);
    EXPECT_GT(status.mMagic, 0);
}

TEST_F(MonsterTest, AKillingBlowStopsItAtOnceButTheBodyLingersForItsDeath) {
    const int hp = mMonster->GetData().mHpNow;
    // AddDamage returns true only for the blow that brings HP to 0; one point short of that leaves
    // 1 HP and returns false.
    EXPECT_FALSE(mMonster->AddDamage(hp - 1));
    EXPECT_EQ(mMonster->GetData().mHpNow, 1);
    EXPECT_TRUE(mMonster->IsLiveMonstger());
    EXPECT_TRUE(mMonster->AddDamage(1));
    EXPECT_EQ(mMonster->GetData().mHpNow, 0);
    EXPECT_FALSE(mMonster->IsLiveMonstger());
    // Alive and enabled are separate states: the dead monster stays enabled until its death motion
    // has finished.
    EXPECT_TRUE(mMonster->IsEnableMonster());

    mMonster->UpdateMonster(0.1f);  // the corpse stands still for 0.2 s
    ExpectScale(mMonster->GetBodyGroup(), {1, 1, 1});
    mMonster->UpdateMonster(0.2f);  // 0.4 s left: squashing
    // With 0.4 s left the angle is 1.2 pi, so b is about -0.405 and the expected scale about
    // (0.595, 1.405, 1.191): the body is narrow and tall at this moment.
    const float b = 0.5f * std::cos(2.0f * 0.4f * 1.5f * 3.14159265f);
    ExpectScale(mMonster->GetBodyGroup(), {1 + b, 1 - b, 2 * (1 + b)});
    // 0.65 s have passed, 0.05 s before the end, so the body must still be there.
    mMonster->UpdateMonster(0.35f);
    EXPECT_TRUE(mMonster->IsEnableMonster());
    EXPECT_TRUE(mMonster->GetSceneObject()->IsActiveSelf());
    // Takes the total to 0.71 s, past the 0.7 s of the death. The monster is now disabled, its
    // object hidden and its cell empty for grid lookups.
    mMonster->UpdateMonster(0.06f);
    EXPECT_FALSE(mMonster->IsEnableMonster());
    EXPECT_FALSE(mMonster->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(mManager->GetMonsterByGridPos(5, 5), nullptr);
}

TEST_F(MonsterTest, ItsFiguresAreKeptForTheSameKindAndReloadedForAnother) {
    const MonsterId::ID kind = mMonster->GetData().mParam->mMonsterId;
    engine::SceneObject* pic1 = mMonster->GetBodyPic1();
    engine::SceneObject* pic2 = mMonster->GetBodyPic2();
    EXPECT_EQ(pic1->GetName(),
              std::string("Voxels/Monsters/") + mMonster->GetData().mParam->mNameFile + "1");
    EXPECT_EQ(pic2->GetName(),
              std::string("Voxels/Monsters/") + mMonster->GetData().mParam->mNameFile + "2");
    ExpectScale(pic1, {0.3f, 0.3f, 0.6f});

    // Only the level differs here, so both figures must be the very same objects. The change also
    // sets the shown figure back to number 2.
    mMonster->ChangeMonster(kind, 20, false);
    EXPECT_EQ(mMonster->GetBodyPic1(), pic1);
    EXPECT_EQ(mMonster->GetBodyPic2(), pic2);
    EXPECT_EQ(mMonster->GetPicNo(), 2);
    EXPECT_FALSE(pic1->IsActiveSelf());
    EXPECT_TRUE(pic2->IsActiveSelf());

    mMonster->ChangeMonster(KindWith(MonsterAiId::ID::LOOKER), 20, true);
    EXPECT_NE(mMonster->GetBodyPic1(), pic1);
    // pic1 is read after it was replaced, so a discarded figure must be marked destroyed and stay
    // allocated for now instead of being freed on the spot.
    EXPECT_TRUE(pic1->IsDestroyed());
    // The z scale of 1.2 is twice the 0.6 of an ordinary monster, while x and y stay at 0.3.
    ExpectScale(mMonster->GetBodyPic1(), {0.3f, 0.3f, 1.2f});
}

TEST_F(MonsterTest, FiguresAlternateAndTheTurnTimerRunsFromTheInterval) {
    EXPECT_GE(mMonster->GetTurnWaitCount(), 0.0f);
    EXPECT_LT(mMonster->GetTurnWaitCount(), 2.0f);
    // Half a second is enough to swap the figures: from 2 to 1 here, and back to 2 on the next
    // update.
    mMonster->UpdateMonster(0.5f);
    EXPECT_EQ(mMonster->GetPicNo(), 1);
    EXPECT_TRUE(mMonster->GetBodyPic1()->IsActiveSelf());
    EXPECT_FALSE(mMonster->GetBodyPic2()->IsActiveSelf());
    mMonster->UpdateMonster(0.5f);
    EXPECT_EQ(mMonster->GetPicNo(), 2);

    mMonster->ResetTurnWaitCount();
    const float interval = mMonster->GetData().mParam->mTurnInterval * 0.02f;
    EXPECT_FLOAT_EQ(mMonster->GetTurnWaitCount(), interval);
    EXPECT_FALSE(mMonster->IsTurn());
    // Overshoots the timer by a full second; it has to stop at 0 and not run on to -1.
    mMonster->UpdateMonster(interval + 1.0f);
    EXPECT_FLOAT_EQ(mMonster->GetTurnWaitCount(), 0.0f);
    EXPECT_TRUE(mMonster->IsTurn());
}

TEST_F(MonsterTest, TurningToADirectionTakesTheShortestWay) {
    struct Case {
        D mFrom;
        D mTo;
        A mAction;
        float mStartYaw;
    };
    // Start yaw is the offset from the new facing back to the old one, which the body then swings
    // out of. LEFT to UP is a right turn starting at -90. Turning to the present facing starts no
    // action, and a monster facing ZERO ignores the request and keeps ZERO.
    const Case cases[] = {
        {D::LEFT, D::UP, A::TURN_RIGHT, -90},
        {D::LEFT, D::DOWN, A::TURN_LEFT, 90},
        {D::LEFT, D::RIGHT, A::TURN_AROUND, 180},
        {D::LEFT, D::LEFT, A::ZERO, 0},
        {D::UP, D::RIGHT, A::TURN_RIGHT, -90},
        {D::DOWN, D::RIGHT, A::TURN_LEFT, 90},
        {D::ZERO, D::UP, A::ZERO, 0},
    };
    for (const Case& c : cases) {
        // Ends the turn left over from the previous case, so that its action and body yaw don't
        // carry into this one.
        mMonster->StopAction();
        mMonster->SetDirection(c.mFrom);
        mMonster->DoTurnDir(c.mTo);
        EXPECT_EQ(mMonster->GetCurrentAction(), c.mAction)
            << static_cast<int>(c.mFrom) << "->" << static_cast<int>(c.mTo);
        EXPECT_EQ(mMonster->GetDirection(), c.mFrom == D::ZERO ? D::ZERO : c.mTo);
        EXPECT_FLOAT_EQ(mMonster->GetBodyGroup()->GetLocalEulerAngles().y, c.mStartYaw);
    }
    mMonster->StopAction();
    mMonster->SetDirection(D::UP);
    mMonster->DoTurnAround();
    EXPECT_EQ(mMonster->GetDirection(), D::DOWN);
    EXPECT_FLOAT_EQ(mMonster->GetActionFinishCount(), 0.4f);
}

TEST_F(MonsterTest, AStepGlidesOneCellRisingAndDropsBackAtTheEnd) {
    mMonster->DoStepFront1();
    // The body starts 5 units, one cell, behind its resting place and glides to 0.
    EXPECT_FLOAT_EQ(mMonster->GetBodyGroup()->GetLocalPosition().x, 5.0f);
    // Halfway through the 0.2 s step: x is 5 * (1 - 0.5) = 2.5 and the height 0.5 * 0.5 = 0.25.
    mMonster->UpdateMonster(0.1f);
    EXPECT_NEAR(mMonster->GetBodyGroup()->GetLocalPosition().x, 2.5f, EPS);
    EXPECT_NEAR(mMonster->GetBodyGroup()->GetLocalPosition().y, 0.25f, EPS);
    mMonster->UpdateMonster(0.1f);
    EXPECT_NEAR(mMonster->GetBodyGroup()->GetLocalPosition().y, 0.5f, EPS);
    // The step is still drawn at its full height of 0.5 when 0.2 s are reached. Only the next
    // update, however short, ends the action and puts the body back on the ground.
    mMonster->UpdateMonster(0.01f);
    EXPECT_EQ(mMonster->GetCurrentAction(), A::ZERO);
    EXPECT_FLOAT_EQ(mMonster->GetBodyGroup()->GetLocalPosition().y, 0.0f);

    // Unforced, the first motion starts because the monster is idle, and the hop is refused
    // because a motion is running. Forcing replaces the running motion.
    EXPECT_TRUE(mMonster->DoPonin(false));
    EXPECT_FALSE(mMonster->DoHop(false));
    EXPECT_TRUE(mMonster->DoHop(true));
    mMonster->UpdateMonster(0.1f);
    EXPECT_NEAR(mMonster->GetBodyGroup()->GetLocalPosition().y, 1.0f, EPS);
}
