/*
 * Opens the result popup for a death or a clearance and checks its text, its advert button, the
 * save data it changes and the way on to the castle. Tests first write the dive's figures into
 * Save(), then call OpenResult, which installs a fake video service, hides the command window and
 * shows the panel. Taps on BtnAd or BtnCastle do the rest, and the outcome is read from Save() and
 * Share(). The last tests quit or pause the game with the panel open; those that quit drop the
 * Global instance, so that what they read was stored.
 */
#include "../MazeSceneFixture.h"
#include "game/data/DungeonParamMaster.h"
#include "game/services/RewardedVideoService.h"
#include "game/ui/StringConverter.h"

namespace {

constexpr const char* PANEL = "PopupWindow/PopupDeathMenu/Panel/";

// Replaces the advert player. Readiness is fixed at construction, and Show counts the call without
// reporting back that a video was watched.
class FakeVideo : public RewardedVideoService {
public:
    explicit FakeVideo(bool ready, int* shows) : mReady(ready), mShows(shows) {}
    bool IsReady() override { return mReady; }
    void Show() override { ++*mShows; }

private:
    bool mReady;
    // Points to the test's own counter, because the service takes ownership of the fake. The
    // counter must outlive it.
    int* mShows;
};

class PopupDeathMenuTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        ClearMonsters();
    }
    void TearDown() override {
        // The fake points into this test object, so it is removed before the fixture is taken
        // down.
        RewardedVideoService::Install(nullptr);
        MazeSceneFixture::TearDown();
    }
    // May be called several times in a test: each call installs a new fake, but all of them count
    // into the same mShows.
    void OpenResult(PopupDeathMenu::TYPE type, bool videoReady) {
        RewardedVideoService::Install(std::make_unique<FakeVideo>(videoReady, &mShows));
        // Stays hidden afterwards, so a test that needs the command window has to turn it on
        // again.
        Cmd().GetSceneObject()->SetActive(false);
        mManager->POPUP_WINDOW->OpenDeathMenu(type);
        Frames(1);
    }
    int mShows = 0;
};

TEST_F(PopupDeathMenuTest, AdButtonDoublesTheDiveCoinsOnce) {
    // One coin is too few for the advert button even with a video ready; two coins, below, are
    // enough.
    Save().mDungeonGetCoin = 1;
    OpenResult(PopupDeathMenu::TYPE::DEATH, true);
    EXPECT_FALSE(Shown(std::string(PANEL) + "BtnAd"));
    mManager->POPUP_WINDOW->ClosePopupWindow();
    Save().mDungeonGetCoin = 2;
    Save().mMoney = 10;
    OpenResult(PopupDeathMenu::TYPE::DEATH, true);
    ASSERT_TRUE(Shown(std::string(PANEL) + "BtnAd"));
    EXPECT_EQ(Text(std::string(PANEL) + "BtnAd"), "ＶＩＥＷ ＡＤ\r\nＣＯＩＮ ｘ２");
    Click(std::string(PANEL) + "BtnAd");
    // The reward adds the dive's 2 coins to the purse, 10 + 2 = 12, while the dive's own total
    // doubles from 2 to 4. The button then goes, so the doubling cannot be repeated from this
    // panel.
    EXPECT_EQ(Save().mMoney, 12);
    EXPECT_EQ(Save().mDungeonGetCoin, 4);
    EXPECT_EQ(mShows, 1);
    EXPECT_FALSE(Shown(std::string(PANEL) + "BtnAd"));
    EXPECT_NE(Text(std::string(PANEL) + "TxtResult").find("ＣＯＩＮ　　４Ｇ"), std::string::npos);
    mManager->POPUP_WINDOW->ClosePopupWindow();
    // The 4 coins would be enough, so here it is the missing video that hides the button.
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    EXPECT_FALSE(Shown(std::string(PANEL) + "BtnAd"));
}

TEST_F(PopupDeathMenuTest, ResultTextInBothLanguages) {
    Save().mDungeonFloorNum = 7;
    Save().mDungeonGetCoin = 123;
    Save().mDungeonKill = 9;
    Save().mDungeonAddLevel = 2;
    const DungeonParamData& plain = DungeonParamMaster::GetParam(DungeonId::ID::PLAIN);
    OpenResult(PopupDeathMenu::TYPE::CLEAR, false);
    EXPECT_EQ(Text(std::string(PANEL) + "TxtMessage"), "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮＳ！");
    const std::string level = StringConverter::Num2FullwidthStr(plain.mBaseLevel + 2, true, 0, "");
    // The whole string is compared, so the CR LF breaks, the fullwidth padding and the closing
    // line break all count.
    EXPECT_EQ(Text(std::string(PANEL) + "TxtResult"),
              std::string(plain.mNameEng) + " Ｌｖ" + level +
                  "\r\n　ＦＬＯＯＲ　Ｂ７\r\n　ＣＯＩＮ　　１２３Ｇ\r\n　ＫＩＬＬ　　９\r\n");
    mManager->POPUP_WINDOW->ClosePopupWindow();
    // The save values stay as they were, so the second opening differs only in language and in the
    // type of result.
    SetEnglish(false);
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    EXPECT_EQ(Text(std::string(PANEL) + "TxtMessage"), "やられてしまった");
    EXPECT_EQ(Text(std::string(PANEL) + "BtnCastle"), "お城にもどる");
    EXPECT_EQ(Text(std::string(PANEL) + "TxtResult"),
              std::string(plain.mNameJpn) + " Ｌｖ" + level +
                  "\r\n　到達フロア　地下７階\r\n　獲得コイン　１２３Ｇ\r\n　倒した魔物　９体\r\n");
}

TEST_F(PopupDeathMenuTest, DeathOnANeverClearedDungeonRecordsTheFloor) {
    Save().mDungeonFloorNum = 7;
    Save().mMaxClearFloorLevel = 0;
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    Click(std::string(PANEL) + "BtnCastle");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "CastleScene");
    // With the dungeon not yet cleared, the floor reached goes into its clear record and the best
    // level stays at 0.
    EXPECT_EQ(Save().GetClearRecord(DungeonId::ID::PLAIN), 7);
    EXPECT_EQ(Save().mMaxClearFloorLevel, 0);
    EXPECT_EQ(Share().mGoCastleReason, ShareData::GO_CASTLE_REASON::DEATH);
}

TEST_F(PopupDeathMenuTest, DeathOnAClearedDungeonRaisesTheBestLevel) {
    Save().SetClearDungeonFlg(DungeonId::ID::PLAIN, true);
    Save().mDungeonFloorNum = 7;
    Save().mDungeonAddLevel = 2;
    Save().mMaxClearFloorLevel = 0;
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    Click(std::string(PANEL) + "BtnCastle");
    // Level and depth add up, and the first floor adds nothing: 2 levels gained and floor 7 give 2
    // + 7 - 1 = 8 above the base level.
    EXPECT_EQ(Save().mMaxClearFloorLevel,
              DungeonParamMaster::GetParam(DungeonId::ID::PLAIN).mBaseLevel + 2 + 7 - 1);
}

TEST_F(PopupDeathMenuTest, TwoEntersGoOnToTheCastleAfterDeathOrClearance) {
    for (PopupDeathMenu::TYPE type : {PopupDeathMenu::TYPE::DEATH, PopupDeathMenu::TYPE::CLEAR}) {
        // The previous pass ended in the castle, so each pass has to enter the maze anew.
        EnterMaze();
        ClearMonsters();
        OpenResult(type, false);
        Seconds(1.5f);                 // past the wait that keeps the arrows still
        Key(engine::KeyCode::RETURN);  // the first key shows the focus
        const engine::UiButton* focused = mEngine->GetUi().GetFocusedButton();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->GetSceneObject()->GetName(), "BtnCastle");
        Key(engine::KeyCode::RETURN);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "CastleScene") << static_cast<int>(type);
    }
}

TEST_F(PopupDeathMenuTest, OnlyTheFirstClearanceIsAnnounced) {
    // Cleared beforehand so that PLAIN can only come from this clearance. ZERO stands for nothing
    // to announce.
    Share().mFirstClearDungeon = DungeonId::ID::ZERO;
    OpenResult(PopupDeathMenu::TYPE::CLEAR, false);
    Click(std::string(PANEL) + "BtnCastle");
    EXPECT_EQ(Share().mFirstClearDungeon, DungeonId::ID::PLAIN);
    EXPECT_EQ(Share().mGoCastleReason, ShareData::GO_CASTLE_REASON::CLEAR);
    EXPECT_TRUE(Save().CheckClearDungeonFlg(DungeonId::ID::PLAIN));
}

TEST_F(PopupDeathMenuTest, ASecondClearanceIsNotAnnounced) {
    // The flag must be set before the panel opens, so that this clearance finds the dungeon
    // already cleared. The reason for going to the castle is CLEAR all the same.
    Save().SetClearDungeonFlg(DungeonId::ID::PLAIN, true);
    Share().mFirstClearDungeon = DungeonId::ID::ZERO;
    OpenResult(PopupDeathMenu::TYPE::CLEAR, false);
    Click(std::string(PANEL) + "BtnCastle");
    EXPECT_EQ(Share().mFirstClearDungeon, DungeonId::ID::ZERO);
    EXPECT_EQ(Share().mGoCastleReason, ShareData::GO_CASTLE_REASON::CLEAR);
}

TEST_F(PopupDeathMenuTest, SwitchboardRules) {
    PopupWindow& popups = *mManager->POPUP_WINDOW;
    EXPECT_FALSE(popups.IsOpen());
    EXPECT_FALSE(popups.IsAbleClose());
    popups.OpenPopupMenu();
    EXPECT_TRUE(popups.BACK_SCREEN->IsActiveSelf());
    EXPECT_TRUE(popups.IsAbleClose());
    Frames(1);
    Click("PopupWindow/PopupMenu/BtnDebug");
    EXPECT_TRUE(Shown("PopupWindow/PopupDebug"));
    EXPECT_FALSE(Shown("PopupWindow/PopupMenu"));
    Seconds(0.5f);  // BACK lies where DEBUG was: a later tap, not one of a burst
    Click("PopupWindow/PopupDebug/BtnBack");
    EXPECT_TRUE(Shown("PopupWindow/PopupMenu"));
    // Opened straight over the menu, without closing it first: the death panel takes its place,
    // puts out the back screen and refuses to be closed by the player.
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    EXPECT_FALSE(popups.BACK_SCREEN->IsActiveSelf());
    EXPECT_FALSE(popups.IsAbleClose());
    EXPECT_FALSE(Shown("PopupWindow/PopupMenu"));
    popups.OpenPopupMenu();
    // Opening the ZERO window closes the current popup but leaves the back screen on.
    // ClosePopupWindow, below, clears both.
    popups.OpenPopupWindow(PopupWindow::POPUP_WINDOW::PP_WND_ZERO);
    EXPECT_FALSE(popups.IsOpen());
    EXPECT_TRUE(popups.BACK_SCREEN->IsActiveSelf());  // left as it was
    popups.ClosePopupWindow();
    EXPECT_FALSE(popups.BACK_SCREEN->IsActiveSelf());
}

TEST_F(PopupDeathMenuTest, BackKeyDoesNothingWhileAPopupIsOpen) {
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    // OpenResult hid this window. It is shown again so that the check on the confirm window does
    // not pass merely because its parent is hidden.
    Cmd().GetSceneObject()->SetActive(true);
    Key(engine::KeyCode::ESCAPE);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_SIMPLE_CONFIRM));
}

}  // namespace

// BtnCastle is not tapped here: the clearance has to be stored although the game ends on the
// panel. Of the money, the advert adds the dive's 40 coins to 100, which gives the 140 read back.
TEST_F(PopupDeathMenuTest, AGameClosedOnAClearanceStartsAgainInTownWithItKept) {
    Save().mDungeonFloorNum = 11;
    Save().mDungeonGetCoin = 40;
    Save().mMoney = 100;
    OpenResult(PopupDeathMenu::TYPE::CLEAR, true);
    Click(std::string(PANEL) + "BtnAd");
    mPlatform->PushQuit();
    Frames(1);
    Global::DestroyInstance();  // the next start reads only the disk

    EXPECT_EQ(Save().GetDungeonId(), DungeonId::ID::ZERO) << "no dive left to resume";
    EXPECT_TRUE(Save().CheckClearDungeonFlg(DungeonId::ID::PLAIN));
    EXPECT_EQ(Save().mMoney, 140);
}

TEST_F(PopupDeathMenuTest, AGameClosedOnADeathKeepsTheDeepestFloor) {
    Save().mDungeonFloorNum = 7;
    // No blow is struck in this test, so the hero's death is written into the save by hand.
    Save().mStatusHpNow = 0;
    OpenResult(PopupDeathMenu::TYPE::DEATH, false);
    mPlatform->PushQuit();
    Frames(1);
    Global::DestroyInstance();

    EXPECT_EQ(Save().GetDungeonId(), DungeonId::ID::ZERO);
    // Floor 7 is recorded by the quit, without a tap on BtnCastle.
    EXPECT_EQ(Save().GetClearRecord(DungeonId::ID::PLAIN), 7);
}

TEST_F(PopupDeathMenuTest, AClearanceGoesOnToTheCastleAsBeforeAfterTheFocusCameBack) {
    Share().mFirstClearDungeon = DungeonId::ID::ZERO;
    OpenResult(PopupDeathMenu::TYPE::CLEAR, false);
    // The pause and return come between the panel and the tap. Whatever they store, the tap must
    // not take this for a second clearance.
    mPlatform->PushPause(true);
    Frames(1);
    mPlatform->PushPause(false);
    Frames(1);
    Click(std::string(PANEL) + "BtnCastle");
    EXPECT_EQ(Share().mFirstClearDungeon, DungeonId::ID::PLAIN) << "still the first clearance";
    EXPECT_EQ(Share().mGoCastleReason, ShareData::GO_CASTLE_REASON::CLEAR);
    EXPECT_TRUE(Save().CheckClearDungeonFlg(DungeonId::ID::PLAIN));
}
