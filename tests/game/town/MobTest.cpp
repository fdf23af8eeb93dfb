/*
 * Steps a Mob by hand through its actions and checks picture, scale and state after each step. An
 * action starts with a Do call or through UpdateIdle, moves on in UpdateMob, and ends in the first
 * update after its time has run out.
 */
#include "game/actors/Mob.h"

#include "../GameFixture.h"
#include "engine/SceneObject.h"

namespace {

class MobTest : public GameFixture {
protected:
    Mob* MakeKing() {
        Mob* mob = engine::SceneObject::Create("King")->AddComponent<Mob>();
        mob->ChangeMob(MobId::ID::KING);
        return mob;
    }
    static void ExpectRestScale(const Mob* mob) {
        const engine::Vec3 s = mob->GetBodyGroup()->GetLocalScale();
        EXPECT_FLOAT_EQ(s.x, 1.0f);
        EXPECT_FLOAT_EQ(s.y, 1.0f);
        EXPECT_FLOAT_EQ(s.z, 1.0f);
    }
};

TEST_F(MobTest, ShowingTheSameCharacterAgainKeepsItsPictures) {
    Mob* mob = MakeKing();
    engine::SceneObject* first = mob->GetBodyPic(1);
    mob->DoTalk(false);
    // Leaves the king in mid-talk, so the repeated ChangeMob has to bring back picture 1 and the
    // rest scale.
    mob->UpdateMob(0.1f);
    mob->ChangeMob(MobId::ID::KING);
    // Comparing pointers shows that the picture objects were kept, not built again.
    EXPECT_EQ(mob->GetBodyPic(1), first);
    EXPECT_EQ(mob->GetCurrentPicNo(), 1);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(mob->GetBodyPic(2)->IsActiveSelf());
    ExpectRestScale(mob);
    mob->ChangeMob(MobId::ID::OWNER);
    EXPECT_NE(mob->GetBodyPic(1), first);
    EXPECT_EQ(mob->GetMobId(), MobId::ID::OWNER);
}

TEST_F(MobTest, TalkIsRefusedDuringAGestureUnlessForced) {
    Mob* mob = MakeKing();
    mob->DoZub(false);
    mob->UpdateMob(0.1f);
    mob->DoTalk(false);
    EXPECT_EQ(mob->GetCurrentAction(), Mob::ACTION::ZUB);
    // Forcing replaces the gesture at once: mouth open and body at rest scale before any update.
    mob->DoTalk(true);
    EXPECT_EQ(mob->GetCurrentAction(), Mob::ACTION::TALK);
    EXPECT_EQ(mob->GetCurrentPicNo(), 2);
    ExpectRestScale(mob);
}

TEST_F(MobTest, TalkOpensAndClosesTheMouthOnceThenRests) {
    Mob* mob = MakeKing();
    mob->DoTalk(false);
    mob->UpdateMob(0.1f);
    EXPECT_EQ(mob->GetCurrentPicNo(), 2);
    EXPECT_GT(mob->GetBodyGroup()->GetLocalScale().x, 1.0f);
    mob->UpdateMob(0.1f);
    EXPECT_EQ(mob->GetCurrentPicNo(), 1);
    // The talk's time is used up here, yet it still counts as running until the next update.
    mob->UpdateMob(0.1f);
    EXPECT_TRUE(mob->IsActioning());
    mob->UpdateMob(0.016f);
    EXPECT_FALSE(mob->IsActioning());
    EXPECT_EQ(mob->GetCurrentPicNo(), 1);
    ExpectRestScale(mob);
}

TEST_F(MobTest, WaitLastsItsTimeThenIdles) {
    Mob* mob = MakeKing();
    mob->DoWait(0.5f);
    EXPECT_FLOAT_EQ(mob->GetActionFinishCount(), 0.5f);
    mob->UpdateMob(0.3f);
    // 0.6 s is past the 0.5 s wait, but the end is noticed one update later.
    mob->UpdateMob(0.3f);
    EXPECT_TRUE(mob->IsActioning());
    mob->UpdateMob(0.016f);
    EXPECT_FALSE(mob->IsActioning());
}

TEST_F(MobTest, IdleRuleTalksWhileTypingElseGesturesOrWaits) {
    Mob* mob = MakeKing();
    mob->UpdateIdle(true, 0.0f);
    EXPECT_EQ(mob->GetCurrentAction(), Mob::ACTION::TALK);
    mob->StopAction();
    // A roll of 0.4 still gives the gesture; 0.41 is just over the limit and gives a half-second
    // wait.
    mob->UpdateIdle(false, 0.4f);
    EXPECT_EQ(mob->GetCurrentAction(), Mob::ACTION::ZUB);
    mob->StopAction();
    mob->UpdateIdle(false, 0.41f);
    EXPECT_EQ(mob->GetCurrentAction(), Mob::ACTION::WAIT);
    EXPECT_FLOAT_EQ(mob->GetActionFinishCount(), 0.5f);
}

}  // namespace
