/*
 * Feeds chosen numbers to the status widgets of the maze screen and checks the text, colours,
 * scales and visibility that come out. The fixture enters a maze, clears its monsters and reaches
 * the widgets through the Room, so most tests call a setter and read the result at once. What
 * changes over time is moved on either by handing a step to the widget's own update, as for the
 * life bar, or by running the scene with Seconds.
 */
#include "../MazeSceneFixture.h"
#include "engine/UiImage.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/DamagePrinter.h"
#include "game/maze/ui/DamageText.h"
#include "game/maze/ui/HudPanel.h"
#include "game/maze/ui/LifeBar.h"
#include "game/ui/OnEnableEffector.h"

namespace {

class StatusDisplayTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        ClearMonsters();
    }
    CmdPlayerData& Status() const { return *Room().CMD_PLAYER_DATA; }
    DamagePrinter& Printer() const { return *Room().DAMAGE_PRINTER; }
    HudPanel& Hud() const { return *Room().HUD_PANEL; }
};

TEST_F(StatusDisplayTest, HpSwitchesToTwoLinesAtOneThousandForGood) {
    CmdPlayerData& s = Status();
    s.SetHpMax(999);
    // The first argument is the value before the change, the second the new one that is shown.
    s.SetHpNow(999, 998);
    EXPECT_EQ(s.TXT_HP_NOW->GetText(), "ＨＰ９９８/９９９");
    EXPECT_FALSE(s.TXT_HP_MAX->GetSceneObject()->IsActiveSelf());
    // Raising the maximum also rewrites the current HP, with no call to SetHpNow. Each line is now
    // padded to eight cells: two letters, three spaces and three digits for 998, four spaces and
    // four digits for 1000.
    s.SetHpMax(1000);
    EXPECT_EQ(s.TXT_HP_NOW->GetText(), "ＨＰ　　　９９８");
    EXPECT_EQ(s.TXT_HP_MAX->GetText(), "　　　　１０００");
    EXPECT_TRUE(s.TXT_HP_MAX->GetSceneObject()->IsActiveSelf());
    // A small maximum does not bring the single line back. 50 is padded with six spaces to the
    // same eight cells, and the stamina line is indented as well.
    s.SetHpMax(50);
    EXPECT_TRUE(s.IsHpStHighValue());
    EXPECT_EQ(s.TXT_HP_MAX->GetText(), "　　　　　　５０");
    EXPECT_EQ(s.TXT_STAMINA_MAX->GetText().rfind("　　", 0), 0u);
}

TEST_F(StatusDisplayTest, DropMoneyAndTotals) {
    CmdPlayerData& s = Status();
    // The shown ratio stops at 99, so 100 reads as 99.
    s.SetDropRatio(100);
    EXPECT_EQ(s.TXT_DROP->GetText(), "ＤＲＯＰ　９９％");
    s.SetDropRatio(7);
    EXPECT_EQ(s.TXT_DROP->GetText(), "ＤＲＯＰ　７％");
    s.SetMoney(1234);
    EXPECT_EQ(s.TXT_MONEY->GetText(), "　　１２３４Ｇ");
    SetEnglish(false);
    // The language is looked up when a text is written, so the next setter call shows the Japanese
    // label.
    s.SetDropRatio(12);
    EXPECT_EQ(s.TXT_DROP->GetText(), "ドロップ率１２％");
    s.UpdateStatusValue();
    EXPECT_EQ(s.TXT_PHYSICAL_ATK->GetText().rfind("物理攻撃", 0), 0u);
    EXPECT_FALSE(s.IsStatusHighValue());
}

TEST_F(StatusDisplayTest, StaminaTurnsOrangeAtZeroAndWhiteAgain) {
    CmdPlayerData& s = Status();
    s.SetStaminaMax(50);
    s.SetStaminaNow(5, 5);
    // Reads the colour anew at each call, as s is captured by reference.
    const auto green = [&s] { return s.TXT_STAMINA_NOW->mColor.g; };
    // The colour changes when stamina reaches zero or leaves it: 5 to 0 turns it orange, 0 to 3
    // white again.
    s.SetStaminaNow(5, 0);
    EXPECT_FLOAT_EQ(green(), 0.5f);
    EXPECT_FLOAT_EQ(s.TXT_STAMINA_NOW->mColor.b, 0.0f);
    s.SetStaminaNow(0, 3);
    EXPECT_FLOAT_EQ(green(), 1.0f);
    s.TXT_STAMINA_NOW->mColor.g = 0.25f;  // a 5 -> 3 change leaves the colour alone
    s.SetStaminaNow(5, 3);
    EXPECT_FLOAT_EQ(green(), 0.25f);
}

// A dive saved on the way down with no stamina left comes back with it out.
TEST_F(MazeSceneFixture, ADiveResumedWithoutStaminaShowsItOut) {
    for (const int stamina : {0, 7}) {
        // Has to be in the save before EnterMaze, which is why this test uses the plain fixture:
        // StatusDisplayTest enters the maze in its SetUp. The pass with 7 also shows that orange
        // does not linger from the pass before.
        Save().mStatusStaminaNow = stamina;
        EnterMaze();
        const engine::UiText& text = *Room().CMD_PLAYER_DATA->TXT_STAMINA_NOW;
        EXPECT_FLOAT_EQ(text.mColor.g, stamina == 0 ? 0.5f : 1.0f) << "stamina " << stamina;
        EXPECT_FLOAT_EQ(text.mColor.b, stamina == 0 ? 0.0f : 1.0f) << "stamina " << stamina;
    }
}

TEST_F(StatusDisplayTest, MeterWaitsThenDrains) {
    LifeBar& bar = *Status().BAR_HP;
    bar.SetMaxLife(100);
    bar.SetNowLife(100, 60);
    // The front bar jumps to the new value, 60 / 100 = 0.6, while the back bar keeps the old
    // length as a trail.
    EXPECT_FLOAT_EQ(bar.IMG_BAR_FRONT->GetSceneObject()->GetLocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(bar.IMG_BAR_BACK->GetSceneObject()->GetLocalScale().x, 1.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bar.UpdateLifeBar(0.25f));  // the one-second wait
    }
    EXPECT_FLOAT_EQ(bar.GetLifeNowBack(), 100.0f);
    // The trail covers the 40 lost points in one second, so half a second takes it from 100 to 80.
    // Another 0.6 would reach 56, but it stops at 60.
    EXPECT_TRUE(bar.UpdateLifeBar(0.5f));
    EXPECT_NEAR(bar.GetLifeNowBack(), 80.0f, 1e-3f);
    EXPECT_TRUE(bar.UpdateLifeBar(0.6f));
    EXPECT_FLOAT_EQ(bar.GetLifeNowBack(), 60.0f);
    // The step that arrives at the target still returns true; the one after it returns false, as
    // nothing is left to move.
    EXPECT_FALSE(bar.UpdateLifeBar(0.1f));
    // A maximum of zero must give an empty bar and not a division by zero.
    bar.SetMaxLife(0);
    bar.SetNowLife(5, 5);
    EXPECT_FLOAT_EQ(bar.IMG_BAR_FRONT->GetSceneObject()->GetLocalScale().x, 0.0f);
}

TEST_F(StatusDisplayTest, DamageDigitsAreLaidOutFromTheRight) {
    DamageText& text = *Printer().DMG_TXT_LIST.front();
    text.SetDamageValue({0.0f, 0.0f, 0.0f}, 120, false, {1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_EQ(text.GetShownFontNum(), 3);
    // Image 0 holds the last digit and each further one sits 12 to the left, so 120 is stored as
    // 0, 2, 1. The group moves right by half the span to centre the number: 24 / 2 = 12 for three
    // glyphs, 6 for two.
    const float xs[] = {0.0f, -12.0f, -24.0f};
    const int digits[] = {0, 2, 1};
    for (int k = 0; k < 3; ++k) {
        engine::UiImage* image = text.GetImgFont(k);
        EXPECT_FLOAT_EQ(image->GetSceneObject()->GetLocalPosition().x, xs[k]);
        EXPECT_EQ(image->mSprite, text.SPRITE_FONT_LIST[static_cast<size_t>(digits[k])]);
    }
    EXPECT_FLOAT_EQ(text.FONT_GROUP->GetLocalPosition().x, 12.0f);
    // A recovery adds a sign to the left of the digits, so 5 takes two images. The third, left
    // over from 120, has to be switched off.
    text.SetDamageValue({0.0f, 0.0f, 0.0f}, 5, true, {0.0f, 1.0f, 0.0f, 1.0f});
    ASSERT_EQ(text.GetShownFontNum(), 2);
    EXPECT_EQ(text.GetImgFont(1)->mSprite, text.SPRITE_FONT_LIST[DamageText::RECOVERY_SIGN]);
    EXPECT_FALSE(text.GetImgFont(2)->GetSceneObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(text.FONT_GROUP->GetLocalPosition().x, 6.0f);
    // Rises to 6.25 after a third of a second, settles near 4.79 from half a second.
    EXPECT_NEAR(DamageText::CalcPrintPoint({}, 1.0f).y, 1.25f, 1e-4f);
    // The argument is the time left, counted down from 1: 2/3 means a third of a second has
    // passed, and 0.1 lies in the settled part, where 1.25 + 5 x 0.707 gives about 4.79.
    EXPECT_NEAR(DamageText::CalcPrintPoint({}, 2.0f / 3.0f).y, 6.25f, 1e-4f);
    EXPECT_NEAR(DamageText::CalcPrintPoint({}, 0.1f).y, 1.25f + 5.0f * std::sqrt(0.5f), 1e-4f);
}

TEST_F(StatusDisplayTest, DamagePoolReusesTheTextAtTheCursor) {
    DamagePrinter& p = Printer();
    Seconds(1.1f);  // numbers printed while the floor came up have gone
    const int size = static_cast<int>(p.DMG_TXT_LIST.size());
    // The cursor may stand anywhere in the pool. As many prints as there are texts bring it round
    // to the same place with every text in use.
    const int cursor = p.GetCurrentTextIndex();
    for (int i = 0; i < size; ++i) {
        p.PrintDamage(&Hero(), DamagePrinter::DAMAGE_TYPE::NORMAL, ElementalId::ID::FIRE, 10 + i,
                      false);
    }
    EXPECT_EQ(p.GetCurrentTextIndex(), cursor);
    for (DamageText* t : p.DMG_TXT_LIST) {
        EXPECT_TRUE(t->IsDamageTextEnable());
    }
    // With no text free, the one at the cursor is taken over while still on show, and the pool
    // does not grow. The modulo covers a cursor on the last entry.
    p.PrintDamage(&Hero(), DamagePrinter::DAMAGE_TYPE::RECOVERY_HP, ElementalId::ID::NORMAL, 7,
                  true);
    EXPECT_EQ(p.GetCurrentTextIndex(), (cursor + 1) % size);
    EXPECT_EQ(p.DMG_TXT_LIST[static_cast<size_t>(cursor)]
                  ->GetSceneObject()
                  ->GetComponent<engine::UiText>()
                  ->GetText(),
              "7");
    EXPECT_EQ(p.DMG_TXT_LIST.size(), static_cast<size_t>(size));
    Seconds(1.1f);
    for (DamageText* t : p.DMG_TXT_LIST) {
        EXPECT_FALSE(t->IsDamageTextEnable());
    }
}

TEST_F(StatusDisplayTest, KilledMonsterMeterShowsOnlyBriefly) {
    DamagePrinter& p = Printer();
    // The last two numbers are the life before and after the blow. A monster left with 0 gets a
    // print count of 0.01, one that survives, as with 8 to 4 below, gets 0.5.
    p.PrintMonsterLifeBar(&Hero(), 10, 4, 0);
    EXPECT_FLOAT_EQ(p.GetMonsterLifeBarPrintCount(), 0.01f);
    EXPECT_TRUE(p.MONSTER_LIFE_BAR->GetSceneObject()->IsActiveSelf());
    Seconds(1.3f);  // the 0.2 s delay, then the trail drains in one second
    EXPECT_FALSE(p.MONSTER_LIFE_BAR->GetSceneObject()->IsActiveSelf());
    p.PrintMonsterLifeBar(&Hero(), 10, 8, 4);
    EXPECT_FLOAT_EQ(p.GetMonsterLifeBarPrintCount(), 0.5f);
}

TEST_F(StatusDisplayTest, BannerGrowsHoldsAndShrinks) {
    // The size climbs from 12 to 22 in half a second, so 0.25 gives 12 + 10 x 0.5 = 17. The way
    // down mirrors it, with 17 at 1.75 and 12 at 2.0.
    const std::pair<float, int> sizes[] = {{0.0f, 12}, {0.25f, 17}, {0.5f, 22},
                                           {1.2f, 22}, {1.75f, 17}, {2.0f, 12}};
    for (const auto& [count, size] : sizes) {
        EXPECT_EQ(HudPanel::CalcFloorInfoFontSize(count), size) << count;
    }
    Hud().PrintFloorInfo(DungeonId::ID::PLAIN, 3, 0);
    SetEnglish(false);
    // A last argument of 0 names the entrance; 12, below, gives the basement floor in fullwidth
    // digits.
    Hud().PrintFloorInfo(DungeonId::ID::PLAIN, 3, 0);
    EXPECT_NE(Hud().TXT_FLOOR_INRO->GetText().find(" 入口"), std::string::npos);
    Hud().PrintFloorInfo(DungeonId::ID::PLAIN, 0, 12);
    EXPECT_NE(Hud().TXT_FLOOR_INRO->GetText().find(" 地下１２階"), std::string::npos);
    // Three seconds go past the curve's end at 2.0, so the font is back at 12.
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(Hud().TXT_FLOOR_INRO->mFontSize, 12.0f);
    Hud().EraseFloorInfo();
    EXPECT_EQ(Hud().TXT_FLOOR_INRO->GetText(), "");
}

TEST_F(StatusDisplayTest, TutorialBoxClosesOnTheInputAfterTheLastItem) {
    using I = HudPanel::TUTORIAL_ITEM;
    HudPanel& hud = Hud();
    hud.SetTutorialInfoState(true);
    // ZERO ticks nothing off and just writes the list, with a circle before each open item.
    hud.UpdateTutorialInfo(I::ZERO);
    EXPECT_NE(hud.TXT_TUTORIAL_INFO->GetText().find("○ ＴＡＰ"), std::string::npos);
    for (I item : {I::TAP, I::SWIPE_LEFT, I::SWIPE_RIGHT, I::CHARGE}) {
        hud.UpdateTutorialInfo(item);
    }
    EXPECT_TRUE(hud.TUTORIAL_INFO_PANEL->IsActiveSelf());
    EXPECT_EQ(hud.TXT_TUTORIAL_INFO->GetText().find("○"), std::string::npos);
    // The box stays up when the fourth item is done and closes on the next input, even one that
    // was ticked off before.
    hud.UpdateTutorialInfo(I::TAP);
    EXPECT_FALSE(hud.TUTORIAL_INFO_PANEL->IsActiveSelf());
}

TEST_F(StatusDisplayTest, PanelsPopInWhenShown) {
    Cmd().OpenCmdWindow(W::CMD_WND_EQUIP);
    engine::SceneObject* panel = Ui("CmdWindow/CmdEquip");
    // One frame starts the growth without finishing it, so the scale is caught between 0 and 1.
    Frames(1);
    const float early = panel->GetLocalScale().y;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->GetLocalScale().y, 1.0f);
    EXPECT_TRUE(panel->GetComponent<OnEnableEffector>()->IsFinished());
}

}  // namespace
