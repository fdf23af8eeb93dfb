#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "../KeyPlay.h"
#include "engine/Random.h"
#include "engine/UiText.h"
#include "game/GameScenes.h"
#include "game/town/FieldSceneManager.h"

namespace {

// The whole game by keyboard alone: title, field, castle, blacksmith and a
// dive through every floor of the tutorial, with not one pointer event.
class KeysOnlyPlayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::InitState(4242);
        GameScenes::RegisterAll(mEngine->GetScenes());
        mPlay = std::make_unique<KeyPlay>(
            *mEngine,
            [this](engine::KeyCode key, bool down) {
                mPlatform->PushKey(key, down);
                ++mKeyEvents;
            },
            [this](int n) { Frames(n); });
        ASSERT_TRUE(mEngine->StartScene("TitleScene"));
        Frames(2);
    }
    void WaitFor(const std::string& scene) {
        for (int i = 0; i < 120 && mPlay->Scene() != scene; ++i) {
            Frames(1);
        }
        ASSERT_EQ(mPlay->Scene(), scene);
        Frames(30);
    }
    // Back until the scene is the one wanted; an ad in between is closed
    // the same way once its countdown lets it.
    void BackTo(const std::string& scene) {
        for (int i = 0; i < 20 && mPlay->Scene() != scene; ++i) {
            mPlay->Press(engine::KeyCode::ESCAPE);
            Frames(30);
        }
        WaitFor(scene);
    }
    std::string FieldBuilding() const {
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (auto* field = root->GetComponentInChildren<FieldSceneManager>(false)) {
                return field->TXT_INFO_NAME->GetText();
            }
        }
        return {};
    }
    // Turns the ring of buildings with the keys until the named one faces us.
    void TurnFieldTo(const std::string& name) {
        for (int i = 0; i < 12 && FieldBuilding() != name; ++i) {
            mPlay->DismissAds();
            mPlay->Press(engine::KeyCode::RIGHT);  // the arrow turns the ring
            Frames(40);
        }
        ASSERT_EQ(FieldBuilding(), name);
    }

    std::unique_ptr<KeyPlay> mPlay;
    int mKeyEvents = 0;
};

}  // namespace

TEST_F(KeysOnlyPlayTest, ATownVisitByKeysAlone) {
    Global::Instance().GetPlayerSD().mChallengeNum = 3;
    Global::Instance().GetPlayerSD().mMoney = 5000;
    mPlay->Press(engine::KeyCode::SPACE);
    EXPECT_EQ(mPlay->FocusedName(), "TxtTapToStart");
    mPlay->Press(engine::KeyCode::SPACE);
    WaitFor("FieldScene");

    ASSERT_EQ(FieldBuilding(), "ＣＡＳＴＬＥ");
    ASSERT_TRUE(mPlay->PressButton("BtnCenter"));
    WaitFor("CastleScene");
    const int hpMax = Global::Instance().GetPlayerSD().mStatusHpMax;
    ASSERT_TRUE(mPlay->PressButton("BtnUpgradeHp"));
    Frames(30);
    EXPECT_GT(Global::Instance().GetPlayerSD().mStatusHpMax, hpMax);
    BackTo("FieldScene");

    TurnFieldTo("ＢＬＡＣＫＳＭＩＴＨ");
    ASSERT_TRUE(mPlay->PressButton("BtnCenter"));
    WaitFor("BlacksmithScene");
    ASSERT_TRUE(mPlay->PressButton("BtnWeapon"));
    Frames(30);
    BackTo("FieldScene");  // the list, then the shop
    BackTo("TitleScene");  // the field's back is the title
    mPlay->Press(engine::KeyCode::ESCAPE);
    EXPECT_FALSE(mPlatform->GetHeadlessDevice().IsQuitRequested());
    ASSERT_TRUE(mPlay->PressButton("BtnQuitYes"));
    EXPECT_TRUE(mPlatform->GetHeadlessDevice().IsQuitRequested());
    EXPECT_GT(mKeyEvents, 20);
}

TEST_F(KeysOnlyPlayTest, AWholeDiveByKeysAlone) {
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mChallengeNum = 3;
    // A hero strong enough to see the tutorial through to its boss.
    save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 60, 0);
    save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 60, 0);
    save.mStatusHpMax = save.mStatusHpNow = 2000;
    save.mStatusStaminaMax = save.mStatusStaminaNow = 5000;
    mPlay->Press(engine::KeyCode::SPACE);
    mPlay->Press(engine::KeyCode::SPACE);
    WaitFor("FieldScene");
    TurnFieldTo("ＴＵＴＯＲＩＡＬ");
    ASSERT_TRUE(mPlay->PressButton("BtnCenter"));
    WaitFor("MazeScene");

    ASSERT_TRUE(mPlay->PlayDive(6000)) << "stuck on floor " << save.mDungeonFloorNum;
    EXPECT_EQ(mPlay->Scene(), "CastleScene");
    EXPECT_GE(mPlay->mFloorsSeen, 5);
    EXPECT_TRUE(save.CheckClearDungeonFlg(DungeonId::ID::TUTORIAL));
}
