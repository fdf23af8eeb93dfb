/*
 * Drives the blacksmith's menu through its buttons, as a player would, and checks the coins, the
 * carried pieces, the storage box and the owner's words. A test first sets up the player's data
 * and the stored box, then enters the scene, opens a list, chooses a row and presses an action.
 * What the action does depends on the row: the equipped piece is upgraded, another carried piece
 * goes into the box, and an empty slot opens the box. Box changes last only if the scene is left
 * through its exit button.
 */
#include "game/town/BlacksmithMenu.h"

#include "TownFixture.h"
#include "engine/UiRect.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/save/BoxManager.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/BuildingManager.h"

namespace {

using SERIF = BlacksmithMenu::SERIF_TYPE;
using ACTION = BlacksmithMenu::ACTION_TYPE;
using SELECT = BlacksmithMenu::SELECT_TYPE;

constexpr auto SWORD = static_cast<WeaponId::ID>(1);
constexpr auto AXE = static_cast<WeaponId::ID>(5);
constexpr auto ROBE = static_cast<ArmorId::ID>(2);

std::string WeaponName(WeaponId::ID id) {
    return WeaponParamMaster::GetParam(id).mNameEng;
}

class BlacksmithSceneTest : public TownFixture {
protected:
    BlacksmithMenu* Menu() { return FindComponent<BlacksmithMenu>(); }
    BoxManager& Box() { return Menu()->GetBoxManager(); }
    std::string List(int i) { return TextOf("BtnSelectList" + std::to_string(i)); }
    void Select(int i) { Click("BtnSelectList" + std::to_string(i)); }
    // Puts the sword in slot 0 and makes that slot the equipped one, so opening the weapon list
    // finds it already chosen.
    void EquippedWeapon(int level) {
        Psd().SetCarryWeapon(0, SWORD, level, 0);
        Psd().mCurrentWeaponIndex = 0;
    }
    // Writes through a BoxManager of its own, so it has to run before the scene is entered, which
    // then finds the pieces in the saved data.
    void StoreWeapons(int count) {
        BoxManager box;
        box.LoadBoxData();
        for (int i = 0; i < count; ++i) {
            // Ids repeat after 100 while levels keep rising: piece 0 is id 1 at level 1, piece 100
            // is id 1 at level 101.
            box.AddWeaponData(static_cast<WeaponId::ID>(1 + i % 100), 1 + i, 0);
        }
        box.SaveBoxData();
    }
    // The armour list, its second row chosen and the sale question grown in.
    void AskToSellTheSecondArmour() {
        Enter("BlacksmithScene");
        Click("BtnArmor");
        Select(1);
        Click("BtnSell");
        // The waiting time lets the question finish growing before a test presses anything on it.
        Frame(0.5f);
    }
};

TEST_F(BlacksmithSceneTest, OwnerGreetsAndTheMainMenuIsShown) {
    Enter("BlacksmithScene");
    EXPECT_EQ(Menu()->GetSerifType(), SERIF::HELLO);
    EXPECT_TRUE(IsShown("BsMenuPanel"));
    EXPECT_FALSE(IsShown("BsSelectPanel"));
    EXPECT_TRUE(IsShown("BtnGoField"));
    EXPECT_EQ(TextOf("BtnGoField"), "ＥＸＩＴ");
    EXPECT_EQ(TextOf("BtnWeapon"), "ＷＥＡＰＯＮ");
    // The line is typed out over time, so the full text is expected only after these frames.
    Frames(120);
    EXPECT_EQ(TextOf("TxtOwnersSerif"), "Ｗｅｌｃｏｍｅ！！\r\nＷｈａｔ ｓｈｏｕｌｄ ｗｅ ｄｏ？");
}

TEST_F(BlacksmithSceneTest, UpgradingALevelSevenWeaponCostsSevenCoins) {
    EquippedWeapon(7);
    // A level equal to the limit may still be upgraded; only a level above it is refused.
    Psd().mMaxTakeEquipLevel = 7;
    Psd().mMoney = 7;
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    EXPECT_EQ(Menu()->GetCurrentSelectIndex(), 0);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::UPGRADE);
    EXPECT_EQ(TextOf("BsAction2Panel"), "　　　　　　　　７Ｇ");
    EXPECT_FALSE(IsShown("BsActionPanel"));
    Click("BsAction2Panel");
    int level = 0;
    int eigenvalue = 0;
    WeaponId::ID id = WeaponId::ID::ZERO;
    Psd().GetCarryWeapon(0, id, level, eigenvalue);
    EXPECT_EQ(level, 8);
    // The price is the level before the upgrade: 7 coins for level 7 leave 0, and the next price
    // shown is 8.
    EXPECT_EQ(Psd().mMoney, 0);
    EXPECT_EQ(Menu()->GetSerifType(), SERIF::SUCCESS_UPGRADE);
    EXPECT_EQ(Plays(SoundId::ID::SE_UPGRADE), 1);
    EXPECT_EQ(TextOf("TxtBsDetailLevel"), "Ｌｖ８");
    EXPECT_EQ(TextOf("BsAction2Panel"), "　　　　　　　　８Ｇ");
    EXPECT_EQ(TextOf("TxtMoneyLabel"), "　　　　　０Ｇ");
}

TEST_F(BlacksmithSceneTest, BackDimsWithTheOtherRowsWhileAnEntryIsChosen) {
    EquippedWeapon(3);
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    const auto alpha = [this](int row) {
        return Find("BtnSelectList" + std::to_string(row))->GetComponent<engine::UiRect>()->mAlpha;
    };
    ASSERT_EQ(Menu()->GetCurrentSelectIndex(), 0);
    EXPECT_EQ(alpha(0), 1.0f);
    EXPECT_LT(alpha(1), 1.0f);
    // The back row is compared with another unchosen row, not with a fixed alpha, so the amount of
    // dimming can change freely.
    EXPECT_EQ(alpha(BlacksmithMenu::BACK_BUTTON_INDEX), alpha(1));
}

TEST_F(BlacksmithSceneTest, TooFewCoinsSaysNoMoneyEvenPastTheLimit) {
    EquippedWeapon(7);
    Psd().mMaxTakeEquipLevel = 7;
    Psd().mMoney = 6;
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    Click("BsAction2Panel");
    EXPECT_EQ(Menu()->GetSerifType(), SERIF::NO_MONEY);
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 1);

    // Level 11 is above the limit of 10 and costs more than the 5 coins held, so both refusals
    // apply. The missing money is reported first, and the limit only once there are coins enough.
    EquippedWeapon(11);
    Psd().mMaxTakeEquipLevel = 10;
    Psd().mMoney = 5;
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    Click("BsAction2Panel");
    EXPECT_EQ(Menu()->GetSerifType(), SERIF::NO_MONEY);
    Psd().mMoney = 100;
    Click("BsAction2Panel");
    EXPECT_EQ(Menu()->GetSerifType(), SERIF::CANT_UPGRADE);
    // A refusal because of the limit takes no coins.
    EXPECT_EQ(Psd().mMoney, 100);
}

TEST_F(BlacksmithSceneTest, TheSameOwnerLineIsNotTypedAgain) {
    EquippedWeapon(3);
    Psd().mMaxTakeEquipLevel = 50;
    Psd().mMoney = 100;
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    Click("BsAction2Panel");
    // Long enough for the thanks to be typed to the end before the second upgrade asks for the
    // same line.
    Frames(200);
    const std::string typed = TextOf("TxtOwnersSerif");
    EXPECT_EQ(typed, "Ｔｈａｎｋ ｙｏｕ！！");
    Click("BsAction2Panel");
    // Read straight after the click: had the typing started over, only part of the line would be
    // here.
    EXPECT_EQ(TextOf("TxtOwnersSerif"), typed);
    // Two upgrades were paid, 3 coins at level 3 and 4 at level 4, which leaves 93.
    EXPECT_EQ(Psd().mMoney, 100 - 3 - 4);
}

TEST_F(BlacksmithSceneTest, SellingACarriedArmourGivesItsLevelInCoins) {
    Psd().SetCarryArmor(0, ROBE, 3, 0);
    Psd().SetCarryArmor(1, ROBE, 12, 0);
    Psd().mCurrentArmorIndex = 0;
    Psd().mMoney = 10;
    Enter("BlacksmithScene");
    Click("BtnArmor");
    EXPECT_FALSE(IsShown("BtnSell"));  // the equipped armour is not for sale
    Select(1);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::BOX_IN);
    ASSERT_TRUE(IsShown("BtnSell"));
    Click("BtnSell");
    EXPECT_EQ(
        TextOf("TxtBsSellConfirmLabel"),
        std::string("ＳＥＬＬ　") + ArmorParamMaster::GetParam(ROBE).mNameEng + "　？　１２Ｇ");
    Click("BtnSellYes");
    // The piece sells for its level: 10 + 12 = 22.
    EXPECT_EQ(Psd().mMoney, 22);
    EXPECT_FALSE(Psd().IsExistCarryArmor(1));
    EXPECT_EQ(Plays(SoundId::ID::SE_COIN), 1);
    EXPECT_EQ(List(1), "ーーー");
    // The sold row is empty now, so no details may stay open for it.
    EXPECT_FALSE(IsShown("BsDetailPanel"));
}

TEST_F(BlacksmithSceneTest, TheSaleQuestionWaitsOnNoSoStrayKeysKeepThePiece) {
    Psd().SetCarryArmor(0, ROBE, 3, 0);
    Psd().SetCarryArmor(1, ROBE, 12, 0);
    Psd().mCurrentArmorIndex = 0;
    Psd().mMoney = 10;
    AskToSellTheSecondArmour();
    // The first Return only brings up the focus and the second presses the focused button. That
    // button has to be the refusal, or the armour would be sold here.
    for (int i = 0; i < 2; ++i) {
        mPlatform->PushKey(engine::KeyCode::RETURN, true);
        mPlatform->PushKey(engine::KeyCode::RETURN, false);
        Frames(1);
    }
    EXPECT_FALSE(IsShown("BsSellConfirmPanel"));
    EXPECT_TRUE(Psd().IsExistCarryArmor(1));
    EXPECT_EQ(Psd().mMoney, 10);
}

TEST_F(BlacksmithSceneTest, FastTapsOnTheSalesYesSellOnceAndTouchNoRowBelow) {
    Psd().SetCarryArmor(0, ROBE, 3, 0);
    for (int i = 1; i < 5; ++i) {
        // Slots 1 to 4 get levels 11 to 14, so the coins show which piece was sold and how many.
        Psd().SetCarryArmor(i, ROBE, 10 + i, 0);
    }
    Psd().mCurrentArmorIndex = 0;
    Psd().mMoney = 10;
    AskToSellTheSecondArmour();
    const engine::Vec2 yes = ScreenMiddleOf("BtnSellYes");
    // Makes sure the point really hits the button before the burst; otherwise the test could pass
    // by tapping nothing.
    ASSERT_EQ(mEngine->GetUi().PressableAt(yes), Find("BtnSellYes"));
    // Six taps in a quarter of a second, as an impatient finger gives them.
    for (int i = 0; i < 6; ++i) {
        mPlatform->PushPointerDown(yes);
        Frames(1);
        mPlatform->PushPointerUp(yes);
        Frames(2);
    }
    // One sale of the level 11 piece gives 10 + 11 = 21; a second sale would add more.
    EXPECT_EQ(Psd().mMoney, 21);
    EXPECT_EQ(Plays(SoundId::ID::SE_COIN), 1);
    EXPECT_FALSE(IsShown("BsDetailPanel"));
    EXPECT_EQ(Psd().mCurrentArmorIndex, 0);
    // Taps falling through to a row would choose it and then equip it, so the details, the
    // equipped index and this sound are all checked.
    EXPECT_EQ(Plays(SoundId::ID::SE_EQUIP), 0);
    // A tap of its own, a moment later, chooses the row that took the spot.
    const engine::SceneObject* row = mEngine->GetUi().PressableAt(yes);
    ASSERT_NE(row, nullptr);
    // The pause sets the next tap apart from the burst, so that it counts again.
    Frame(0.5f);
    TapOnScreen(row->GetName());
    EXPECT_TRUE(IsShown("BsDetailPanel"));
}

TEST_F(BlacksmithSceneTest, TheKeysStartOnTheListsFirstRowNotOnTheOwnersSpeech) {
    EquippedWeapon(3);
    Psd().mMoney = 10;
    Enter("BlacksmithScene");
    // Both lists go through the same round, each starting from the main menu that Escape returns
    // to.
    for (const char* list : {"BtnWeapon", "BtnArmor"}) {
        Click(list);
        Frame(0.5f);                   // the list has grown in
        Key(engine::KeyCode::RETURN);  // the first key shows the focus
        const engine::UiButton* focused = mEngine->GetUi().GetFocusedButton();
        ASSERT_NE(focused, nullptr) << list;
        EXPECT_EQ(focused->GetSceneObject()->GetName(), "BtnSelectList0") << list;
        Key(engine::KeyCode::ESCAPE);  // the list's BACK
        Frame(0.5f);
        EXPECT_TRUE(IsShown("BsMenuPanel")) << list;
    }
}

TEST_F(BlacksmithSceneTest, TappingTheEquippedSlotTwiceIsRefusedButAnotherSlotEquips) {
    EquippedWeapon(2);
    Psd().SetCarryWeapon(1, AXE, 4, 0);
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    // Opening the list already chose row 0, so this single tap counts as the second one on the
    // equipped slot.
    Select(0);
    EXPECT_EQ(Plays(SoundId::ID::SE_CANCEL), 1);
    Select(1);
    // The first tap on a row chooses it, the second equips it.
    Select(1);
    EXPECT_EQ(Psd().mCurrentWeaponIndex, 1);
    EXPECT_EQ(Plays(SoundId::ID::SE_EQUIP), 1);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::UPGRADE);
    // The equipped mark has to move along to the new row; only its height is compared, with a
    // small tolerance.
    EXPECT_NEAR(Menu()->TXT_CURSOR_EQUIP->GetSceneObject()->GetLocalPosition().y,
                Find("BtnSelectList1")->GetLocalPosition().y, 1e-3f);
}

TEST_F(BlacksmithSceneTest, StoreAndTakeOutAcrossBoxPagesThenLeaveAndComeBack) {
    EquippedWeapon(2);
    // The unusual eigenvalue 123 is there to be recognised after the trip through the box.
    Psd().SetCarryWeapon(1, AXE, 9, 123);
    StoreWeapons(9);
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    Select(1);
    Click("BsAction2Panel");  // put the axe in: ten pieces stored
    EXPECT_EQ(Plays(SoundId::ID::SE_EQUIP), 1);
    EXPECT_EQ(Box().CountDataNum(true), 10);
    EXPECT_EQ(List(1), "ーーー");
    // An empty slot offers to open the box, and it also becomes the place where a piece taken out
    // will land.
    Select(5);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::BOX_OPEN);
    EXPECT_EQ(TextOf("TxtBsDetailName"), "１０／２００");
    Click("BsAction2Panel");
    EXPECT_EQ(Menu()->GetSelectType(), SELECT::WEAPON_BOX);
    EXPECT_EQ(List(0), WeaponName(AXE));  // newest first
    EXPECT_FALSE(IsShown("BtnSelectList5"));
    EXPECT_FALSE(IsShown("BtnPrev"));
    EXPECT_TRUE(IsShown("MenuBack"));
    Click("BtnNext");
    Click("BtnNext");
    // The box shows five pieces a page, so ten fill pages 0 and 1. Page 2 is empty and is the last
    // that can be reached; the label counts from one and reads 3.
    EXPECT_EQ(Menu()->GetBoxPageIndex(), 2);
    EXPECT_EQ(TextOf("TxtBoxPageIndex"), "３");
    EXPECT_EQ(List(0), "ーーー");
    EXPECT_FALSE(IsShown("BtnNext"));
    // Called directly because the button is hidden on the last page: the method itself must refuse
    // as well.
    Menu()->BtnNext();
    EXPECT_EQ(Plays(SoundId::ID::SE_CANCEL), 1);
    Select(0);
    // Choosing an empty box row is refused with the same sound, hence the count of two.
    EXPECT_EQ(Plays(SoundId::ID::SE_CANCEL), 2);
    Click("BtnPrev");
    Click("BtnPrev");
    Select(0);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::BOX_OUT);
    Click("BsAction2Panel");  // take the axe out into slot 5
    EXPECT_EQ(Menu()->GetSelectType(), SELECT::WEAPON_LIST);
    EXPECT_EQ(Menu()->GetCurrentSelectIndex(), 5);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::BOX_IN);
    EXPECT_EQ(List(5), WeaponName(AXE));
    EXPECT_EQ(Box().CountDataNum(true), 9);
    WeaponId::ID id = WeaponId::ID::ZERO;
    int level = 0;
    int eigenvalue = 0;
    Psd().GetCarryWeapon(5, id, level, eigenvalue);
    EXPECT_EQ(id, AXE);
    EXPECT_EQ(level, 9);
    // Id, level and eigenvalue must all come back unchanged.
    EXPECT_EQ(eigenvalue, 123);

    Select(6);
    EXPECT_EQ(Menu()->GetSelectType(), SELECT::NONE);
    Click("BtnGoField");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "FieldScene");
    EXPECT_EQ(FindComponent<BuildingManager>()->GetCurrentBuildingId(), BuildingId::ID::BLACKSMITH);
    EXPECT_EQ(FindComponent<BlacksmithMenu>(), nullptr);
    // Drops the data held in memory, so what follows shows what leaving through the exit button
    // had saved.
    Global::DestroyInstance();  // as if the game were started again
    Enter("BlacksmithScene");
    EXPECT_EQ(Box().CountDataNum(true), 9);
    Click("BtnWeapon");
    EXPECT_EQ(List(5), WeaponName(AXE));
    EXPECT_EQ(List(1), "ーーー");
}

TEST_F(BlacksmithSceneTest, AFullBoxRefusesAndKeepsThePiece) {
    EquippedWeapon(2);
    Psd().SetCarryWeapon(1, AXE, 4, 0);
    StoreWeapons(200);
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    Select(1);
    Click("BsAction2Panel");
    // The refusal has to come before the piece leaves its slot, or the axe would be lost.
    EXPECT_EQ(Plays(SoundId::ID::SE_CANCEL), 1);
    EXPECT_TRUE(Psd().IsExistCarryWeapon(1));
    EXPECT_EQ(Menu()->GetSerifType(), SERIF::BOX_FULL);
    Frames(400);
    EXPECT_EQ(TextOf("TxtOwnersSerif"),
              "Ｉ’ｍ ｓｏｒｒｙ．\r\nＴｈｅ ｂｏｘ ｉｓ ｆｕｌｌ．\r\n"
              "Ｓｅｌｌ ｏｒ ｔａｋｅ ｏｕｔ ａ ｐｉｅｃｅ ｆｉｒｓｔ．");
    Select(2);
    Click("BsAction2Panel");
    // 200 pieces at five a page make 40 pages, so 39 steps lead from page 0 to the last, page 39.
    for (int i = 0; i < 39; ++i) {
        Click("BtnNext");
    }
    EXPECT_EQ(Menu()->GetBoxPageIndex(), 39);
    EXPECT_FALSE(IsShown("BtnNext"));
    Menu()->BtnNext();
    // There is no empty page after a full box: a further step leaves the index where it is.
    EXPECT_EQ(Menu()->GetBoxPageIndex(), 39);
}

TEST_F(BlacksmithSceneTest, EquipFromTheBoxTakesThePieceOutAndWearsIt) {
    EquippedWeapon(2);
    StoreWeapons(1);
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    // Slot 3 is empty, so its action opens the box and the piece equipped from there goes into
    // slot 3.
    Select(3);
    Click("BsAction2Panel");
    Select(0);
    Click("BtnEquip");
    EXPECT_EQ(Psd().mCurrentWeaponIndex, 3);
    EXPECT_EQ(Box().CountDataNum(true), 0);
    EXPECT_EQ(Menu()->GetSelectType(), SELECT::WEAPON_LIST);
    EXPECT_EQ(Menu()->GetAction2Type(), ACTION::UPGRADE);
}

TEST_F(BlacksmithSceneTest, LeavingWithoutTheExitButtonDiscardsTheBoxChanges) {
    EquippedWeapon(2);
    Psd().SetCarryWeapon(1, AXE, 4, 0);
    Enter("BlacksmithScene");
    Click("BtnWeapon");
    Select(1);
    Click("BsAction2Panel");
    EXPECT_EQ(Box().CountDataNum(true), 1);
    // Entering again without the exit button reads the saved box, which never received the axe.
    Enter("BlacksmithScene");
    EXPECT_EQ(Box().CountDataNum(true), 0);
}

}  // namespace
