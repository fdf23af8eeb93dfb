/*
 * Checks the equipment lists, the item list and the monster information against the save data:
 * choosing, equipping, removing, selling and discarding, and the wording of the detail lines. Most
 * tests first write pieces into the save, then open a list through the menu, tap its rows and
 * buttons, and compare labels, panels and the save afterwards. The last row of a list has two
 * roles, the way out as a rule and an entry once a piece too many has been picked up. A refused
 * tap is recognised by its sound, which the recording audio device counts. The detail panels are
 * also filled directly where the text alone matters.
 */
#include <functional>

#include "../MazeSceneFixture.h"
#include "engine/headless/RecordingAudioDevice.h"
#include "game/ids/SoundId.h"
#include "game/maze/ui/CmdEquipList.h"
#include "game/maze/ui/CmdInfo.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/EquipSelectPanel.h"
#include "game/maze/ui/ItemDetailPanel.h"
#include "game/ui/EquipDetailPanel.h"
#include "game/ui/WeaponRatioPanel.h"

namespace {

// Weapons, armour and rings share this one list window, so a single prefix serves them all. It
// ends in a slash, ready for the name of a row or panel.
constexpr const char* LIST = "CmdWindow/CmdEquipList/Panel/";

class EquipWindowTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        ClearMonsters();
    }
    CmdEquipList& List() const { return *Cmd().CMD_EQUIP_LIST; }
    EquipDetailPanel& Detail() const { return *List().EQUIP_DETAIL_PANEL; }
    // Counts the plays recorded so far, not those since the last call, so tests take the number
    // before a tap and expect it to be one higher after.
    int Sounds(SoundId::ID id) const {
        return mPlatform->GetRecordingAudio().Count(
            engine::RecordingAudioDevice::Call::Kind::PLAY_ONE_SHOT, SoundId::GetResourcePath(id));
    }
    void OpenWeapons() {
        Click("CmdWindow/CmdMenu/BtnEquip");
        Click("CmdWindow/CmdEquip/BtnWeapon");
        // A failed ASSERT_TRUE leaves this helper but not the test that called it, and it needs a
        // function returning void.
        ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_EQUIP_LIST));
    }
};

TEST_F(EquipWindowTest, SeventhWeaponFillsTheOverflowSlotUntilOneIsSold) {
    // Slot 0 already holds the hero's own weapon, so slots 1 to 5 bring the number to six, at
    // levels 2, 4, 6, 8 and 10. Slot 6 stays free for the weapon found below.
    for (int i = 1; i < 6; ++i) {
        Save().SetCarryWeapon(i, WeaponId::ID::FLAMBERGE, 2 * i, 0);
    }
    ASSERT_TRUE(FaceFreeCell());
    const GridPositionData cell = Ahead();
    ASSERT_TRUE(Room().TRAP_MANAGER->PutTrap(TrapId::ID::WEAPON, 4,
                                             static_cast<int>(WeaponId::ID::AQUASABER), cell.mPosX,
                                             cell.mPosZ, DirectionId::ID::UP));
    Seconds(0.5f);
    // A tap on the view steps forward onto the weapon, and that brings up the question.
    TapView();
    Seconds(0.6f);
    EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/TextMessage"),
              "ＷＥＡＰＯＮ\nＡＱＵＡＳＡＢＥＲ　Ｌｖ４");
    // The down button answers the question with a yes. Six weapons are carried already, so the new
    // one goes to slot 6 and the list opens for a sale.
    Click("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel");
    ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_EQUIP_LIST));
    EXPECT_EQ(Text(std::string(LIST) + "TxtLabel"), "ＷＥＡＰＯＮＳ");
    EXPECT_EQ(Text(std::string(LIST) + "BtnList6"), "ＡＱＵＡＳＡＢＥＲ");
    EXPECT_TRUE(Shown(std::string(LIST) + "OverflowPanel"));
    EXPECT_EQ(Text(std::string(LIST) + "OverflowPanel"), "ＰＬＥＡＳＥ ＴＯ ＳＥＬＬ ＡＮＹ．．．");
    EXPECT_TRUE(Shown("CmdWindow/CmdEquipList/ImgBackScreen"));
    EXPECT_TRUE(Shown(std::string(LIST) + "TxtCursorNew"));
    // The last row is an entry now, not the way back.
    Click(std::string(LIST) + "BtnList6");
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_EQUIP_LIST));
    EXPECT_EQ(List().GetCurrentIndex(), 6);
    // Level 4 sells for 2, and the sale below has to add exactly this to the money.
    EXPECT_EQ(Detail().GetEquipPriceValue(), 2);
    const int money = Save().mMoney;
    Click(std::string(LIST) + "EquipActionPanel/BtnSell");
    EXPECT_EQ(Text(std::string(LIST) + "EquipSellConfirmPanel/TxtMessage"),
              "ＳＥＬＬ　ＡＱＵＡＳＡＢＥＲ　？　２Ｇ");
    Click(std::string(LIST) + "EquipSellConfirmPanel/BtnOk");
    EXPECT_EQ(Save().mMoney, money + 2);
    EXPECT_FALSE(Save().IsExistCarryWeapon(6));
    // With slot 6 empty the last row is the way back again, so the next tap on it returns to the
    // equipment window and chooses nothing.
    EXPECT_EQ(Text(std::string(LIST) + "BtnList6"), "ＢＡＣＫ");
    EXPECT_FALSE(Shown(std::string(LIST) + "OverflowPanel"));
    Click(std::string(LIST) + "BtnList6");
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_EQUIP));
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_EQUIP_LIST));
}

TEST_F(EquipWindowTest, EquippedSlotShowsNoActionAndASecondTapEquipsAgain) {
    Save().SetCarryWeapon(1, WeaponId::ID::FLAMBERGE, 7, 0);
    OpenWeapons();
    EXPECT_TRUE(Shown(std::string(LIST) + "EquipDetailPanel"));
    EXPECT_FALSE(Shown(std::string(LIST) + "EquipActionPanel"));
    // The list opens with the equipped weapon already chosen. There is nothing to offer for it, so
    // its details show without the action panel.
    EXPECT_EQ(List().GetCurrentIndex(), 0);
    const int equips = Sounds(SoundId::ID::SE_EQUIP);
    // The row is already the chosen one, so this counts as the second tap and equips the weapon
    // again, with one more sound.
    Click(std::string(LIST) + "BtnList0");
    EXPECT_EQ(Sounds(SoundId::ID::SE_EQUIP), equips + 1);
    Click(std::string(LIST) + "BtnList1");
    EXPECT_TRUE(Shown(std::string(LIST) + "EquipActionPanel"));
    EXPECT_EQ(Text(std::string(LIST) + "EquipActionPanel/BtnEquip"), "EQUIP");
    EXPECT_EQ(Detail().GetEquipPriceValue(), 3);  // level 7 sells for 3
    EXPECT_EQ(Text(std::string(LIST) + "EquipDetailPanel/TxtLevel"), "Ｌｖ７");
    Click(std::string(LIST) + "EquipActionPanel/BtnEquip");
    // Equipping stores the slot's index in the save, and the hero's data must take over that
    // slot's level as well.
    EXPECT_EQ(Save().mCurrentWeaponIndex, 1);
    EXPECT_EQ(Hero().GetData().GetWeaponLevel(), 7);
    // An empty row refuses.
    const int refusals = Sounds(SoundId::ID::SE_NG);
    Click(std::string(LIST) + "BtnList3");
    EXPECT_EQ(Sounds(SoundId::ID::SE_NG), refusals + 1);
}

TEST_F(EquipWindowTest, RingListOffersRemovalOnlyWhileARingIsWorn) {
    Save().SetCarryRing(0, RingId::ID::POWERRING, 9);
    // No separate flag tells whether a ring is worn: the index simply points at a slot, and slot 1
    // is empty.
    Save().mCurrentRingIndex = 1;  // nothing worn
    Click("CmdWindow/CmdMenu/BtnEquip");
    Click("CmdWindow/CmdEquip/BtnRing");
    EXPECT_FALSE(Shown(std::string(LIST) + "TxtCursorEquip"));
    const int refusals = Sounds(SoundId::ID::SE_NG);
    // In the ring list this row stands for taking the ring off, so it refuses as long as none is
    // worn.
    Click(std::string(LIST) + "BtnList2");
    EXPECT_EQ(Sounds(SoundId::ID::SE_NG), refusals + 1);
    Click(std::string(LIST) + "BtnList0");
    // The 9 stored with the ring is not its printed level: it shows as level 3, with a price of 3.
    EXPECT_EQ(Text(std::string(LIST) + "EquipDetailPanel/TxtLevel"), "Ｌｖ３");
    EXPECT_EQ(Detail().GetEquipPriceValue(), 3);
    EXPECT_EQ(Text(std::string(LIST) + "EquipDetailPanel/TxtLine1B"), "PHYSICAL ATTACK UP");
    Click(std::string(LIST) + "EquipActionPanel/BtnEquip");
    EXPECT_EQ(Save().mCurrentRingIndex, 0);
    Click(std::string(LIST) + "BtnList2");
    // The removal row reuses the equip button under another label. It stands for no piece, so
    // there is nothing to sell.
    EXPECT_EQ(Text(std::string(LIST) + "EquipActionPanel/BtnEquip"), "REMOVE");
    EXPECT_FALSE(Shown(std::string(LIST) + "EquipActionPanel/BtnSell"));
    Click(std::string(LIST) + "EquipActionPanel/BtnEquip");
    // Checks that the index names a slot without a ring, whichever slot that is.
    EXPECT_FALSE(Save().IsExistCarryRing(Save().mCurrentRingIndex));
}

TEST_F(EquipWindowTest, ArmourDetailShowsTheClassRatios) {
    SetEnglish(false);
    Click("CmdWindow/CmdMenu/BtnEquip");
    Click("CmdWindow/CmdEquip/BtnArmor");
    EXPECT_EQ(Text(std::string(LIST) + "TxtLabel"), "ぼうぐリスト");
    EXPECT_TRUE(Shown(std::string(LIST) + "EquipDetailPanel/WeaponRatioPanel"));
    // Searching backwards from position 0 can match at the very start only, so this tests the
    // label in front and leaves the armour's own value open.
    EXPECT_EQ(Text(std::string(LIST) + "EquipDetailPanel/TxtLine1A").rfind("物理防御力：", 0), 0u);
    WeaponRatioPanel& ratio = *Detail().WEAPON_RATIO_PANEL;
    // The number printed is the ratio's distance from 4: 4 gives +0 and 2 gives -2.
    ratio.SetWeaponRatio(0, 4);
    EXPECT_EQ(ratio.TXT_RATIO_LIST[0]->GetText(), "+0");
    ratio.SetWeaponRatio(1, 2);
    EXPECT_EQ(ratio.TXT_RATIO_LIST[1]->GetText(), "-2");
    ratio.SetCurrentWeapon(3);
    EXPECT_FLOAT_EQ(ratio.IMG_ICON_LIST[3]->mColor.a, 1.0f);
    EXPECT_FLOAT_EQ(ratio.IMG_ICON_LIST[0]->mColor.a, 0.5f);
    // The bonus is a percentage printed as a factor with two decimals: 145 becomes 1.45, and 100
    // keeps its zeros as 1.00. The digits are full-width, the point is not.
    EXPECT_EQ(EquipDetailPanel::FormatBonus(145, true), "　ＢＯＮＵＳ：x１.４５");
    EXPECT_EQ(EquipDetailPanel::FormatBonus(100, false), "　ボーナス：x１.００");
}

TEST_F(EquipWindowTest, ItemListUsesAndDiscards) {
    Save().SetCarryItem(0, ItemId::ID::HERB);
    Save().SetCarryItem(1, ItemId::ID::LUNCH_BOX);
    Save().mStatusHpNow = Save().mStatusHpMax;
    Click("CmdWindow/CmdMenu/BtnItem");
    const std::string items = "CmdWindow/CmdItemList/Panel/";
    EXPECT_EQ(Text(items + "BtnList0"), "ＨＥＲＢ");
    // Slot 2 was never filled, and an empty slot prints a dash.
    EXPECT_EQ(Text(items + "BtnList2"), "ー");
    Click(items + "BtnList1");
    EXPECT_EQ(Text(items + "ItemDetailPanel/TxtInfo"), "ＳＴ　ＲＥＣＯＶＥＲＹ\n（５０％）");
    Click(items + "ItemActionPanel/BtnDiscard");
    EXPECT_EQ(Text(items + "ItemDiscardConfirmPanel/TxtConfirmMessage"),
              "ＤＩＳＣＡＲＤ　ＬＵＮＣＨ ＢＯＸ？");
    Click(items + "ItemDiscardConfirmPanel/BtnOk");
    EXPECT_FALSE(Save().IsExistCarryItem(1));
    // The chosen item is gone, so its action panel must go too, or a further tap could act on an
    // empty slot.
    EXPECT_FALSE(Shown(items + "ItemActionPanel"));
    Click(items + "BtnList4");  // the close row
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
}

TEST_F(EquipWindowTest, SaleAndDiscardQuestionsWaitOnNoSoAStrayEnterKeepsThePiece) {
    Save().SetCarryWeapon(1, WeaponId::ID::FLAMBERGE, 2, 0);
    Save().SetCarryItem(0, ItemId::ID::HERB);
    const std::string weapons = LIST;
    const std::string items = "CmdWindow/CmdItemList/Panel/";
    // mAsk taps its way to the question, mQuestion is the path of its panel, and mKept looks the
    // piece up in the save. mKept is a function because the answer is needed after the keys, not
    // when the table is built.
    struct Case {
        std::function<void()> mAsk;
        std::string mQuestion;
        std::function<bool()> mKept;
    };
    const Case cases[] = {
        {[&] {
             OpenWeapons();
             Click(weapons + "BtnList1");
             Click(weapons + "EquipActionPanel/BtnSell");
         },
         weapons + "EquipSellConfirmPanel", [this] { return Save().IsExistCarryWeapon(1); }},
        {[&] {
             Click("CmdWindow/CmdMenu/BtnItem");
             Click(items + "BtnList0");
             Click(items + "ItemActionPanel/BtnDiscard");
         },
         items + "ItemDiscardConfirmPanel", [this] { return Save().IsExistCarryItem(0); }},
    };
    for (const Case& c : cases) {
        // Drops the focus of the previous case, so that the first RETURN below shows the focus
        // again and presses nothing.
        mEngine->GetUi().Reset();
        c.mAsk();
        Seconds(0.5f);
        ASSERT_TRUE(Shown(c.mQuestion));
        Key(engine::KeyCode::RETURN);  // shows the focus
        ASSERT_NE(mEngine->GetUi().GetFocusedButton(), nullptr);
        // The focus must rest on the cancelling button from the start, without any arrow key.
        EXPECT_EQ(mEngine->GetUi().GetFocusedButton()->GetSceneObject(),
                  Ui(c.mQuestion + "/BtnCancel"));
        // This second RETURN presses the focused button: the question closes and the piece is
        // still in the save.
        Key(engine::KeyCode::RETURN);
        EXPECT_FALSE(Shown(c.mQuestion)) << c.mQuestion;
        EXPECT_TRUE(c.mKept()) << c.mQuestion;
        // The next case starts from the menu, so no window of this one may stay in its way.
        Cmd().CloseAllCmdWindow(true);
        Seconds(0.5f);
    }
}

TEST_F(EquipWindowTest, ItemReachingTheOverflowSlotWhileTheListIsOpenCanBeChosen) {
    Click("CmdWindow/CmdMenu/BtnItem");
    // Five items fill slots 0 to 4, and slot 4 belongs to the row that otherwise closes the list.
    // They arrive after the list has written its rows.
    for (int i = 0; i <= 4; ++i) {
        Save().SetCarryItem(i, ItemId::ID::HERB);
    }
    const std::string items = "CmdWindow/CmdItemList/Panel/";
    // The tap has to go by what the save holds now. Going by the row's old role, it would close
    // the window.
    Click(items + "BtnList4");
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
    EXPECT_EQ(Text(items + "BtnList4"), "ＨＥＲＢ");
    EXPECT_TRUE(Shown(items + "ItemActionPanel"));
}

TEST_F(EquipWindowTest, MonsterInformationCountsDownOverFiveSteps) {
    ASSERT_TRUE(FaceFreeCell());
    const GridPositionData cell = Ahead();
    Monster* monster = Room().GetMonsterManager()->PutMonster(
        MonsterId::ID::SLIME, 3, false, cell.mPosX, cell.mPosZ, DirectionId::ID::UP);
    // Opened by its identifier, without a monster to describe, the window prints a hint in place
    // of a name.
    Cmd().OpenCmdWindow(W::CMD_WND_INFO);
    EXPECT_EQ(Text("CmdWindow/CmdInfo/TextName"), "ＮＯ　ＤＡＴＡ　ＹＥＴ")
        << "a hint before any hit";
    Cmd().CloseCmdWindow(W::CMD_WND_INFO);
    Cmd().OpenCmdInfo(monster);
    CmdInfo& info = *Cmd().CMD_INFO;
    EXPECT_EQ(info.GetPrintCount(), CmdInfo::PRINT_COUNT);
    const std::string name = info.TEXT_NAME->GetText();
    // The emptied text serves as a probe: had the second opening written the name again, it would
    // no longer be empty.
    info.TEXT_NAME->SetText("");
    Cmd().OpenCmdInfo(monster);  // same kind and level: the text stays, the count restarts
    EXPECT_EQ(info.TEXT_NAME->GetText(), "");
    // Four of the five steps leave the window open, and the fifth closes it.
    for (int i = 0; i < 4; ++i) {
        Cmd().CmdInfoPrintCountDown();
    }
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_INFO));
    Cmd().CmdInfoPrintCountDown();
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_INFO));
    // The name was saved before the text was emptied. It has to begin with the monster's level, 3,
    // and the rest is left open.
    EXPECT_EQ(name.rfind("Ｌｖ３ ", 0), 0u);
}

}  // namespace

// Attack names are written full-width like their labels, so no line of the
// details is drawn in the small half-width letters.
TEST_F(EquipWindowTest, AttackNamesAreFullWidthLikeTheirLabels) {
    struct Case {
        bool mEnglish;
        const char* mNormal;
        const char* mCharge;
    };
    // The bow's second attack sets, the last slot of each: the longest English name.
    constexpr int EIGENVALUE = 6980000;
    // The entries name their type because a bare braced list in a range-based for has nothing to
    // deduce it from.
    for (const Case& c :
         {Case{true, "ＡＴＫ１：ＦＬＡＳＨ（Ｍ）", "ＡＴＫ２：ＬＩＧＨＴ　ＡＲＲＯＷ（Ｐ）"},
          Case{false, "通常攻撃：フラッシュ（魔）", "タメ攻撃：光の矢（物）"}}) {
        SCOPED_TRACE(c.mEnglish ? "English" : "Japanese");
        // The language has to be set before the panel is filled, since the lines are put together
        // in InitWeaponDetail. No window needs to be open for this.
        SetEnglish(c.mEnglish);
        Detail().InitWeaponDetail(WeaponId::ID::ANGELBOW, 3, EIGENVALUE);
        EXPECT_EQ(Detail().TXT_LINE3_A->GetText(), c.mNormal);
        EXPECT_EQ(Detail().TXT_LINE3_B->GetText(), c.mCharge);
    }
}

// What an item does is written full-width like every other line; a text too
// long for one line of the detail goes on at its last space that fits.
TEST_F(EquipWindowTest, ItemInfoIsFullWidthAndBreaksBetweenWords) {
    struct Case {
        bool mEnglish;
        ItemId::ID mItem;
        const char* mInfo;
    };
    ItemDetailPanel& detail = *Cmd().CMD_ITEM_LIST->ITEM_DETAIL_PANEL;
    // The rows show where a line ends: the antidote's 16 characters stay on one line, while the
    // herb's text would take 17 with its space and breaks there. The line break takes the place of
    // the space.
    for (const Case& c : {
             Case{true, ItemId::ID::LADDER, "ＧＯ　ＮＥＸＴ　ＦＬＯＯＲ"},
             Case{true, ItemId::ID::HERB, "ＨＰ　ＲＥＣＯＶＥＲＹ\n（５０％）"},
             Case{true, ItemId::ID::ELIXIR, "ＨＰ＆ＳＴ　ＲＥＣＯＶＥＲＹ\n（１００％）"},
             Case{true, ItemId::ID::ANTIDOTE, "ＤＩＳＡＢＬＩＮＧ　ＰＯＩＳＯＮ"},
             Case{false, ItemId::ID::ELIXIR, "ＨＰ＆ＳＴ回復（１００％）"},
             Case{false, ItemId::ID::CLEANER, "フロア内の壁を消す"},
         }) {
        SCOPED_TRACE(c.mInfo);
        SetEnglish(c.mEnglish);
        // Refills the same panel for each row, so a break left over from a longer text would show
        // up in the next comparison.
        detail.InitItemDetail(c.mItem);
        EXPECT_EQ(detail.TXT_INFO->GetText(), c.mInfo);
    }
}
