/*
 * Drives the maze's command windows as a player would and checks which of them are open, what they
 * print and how the camera and the controls react. The tests start in a freshly entered maze with
 * English labels, tap buttons by their scene path or call the window manager directly, and then
 * read back window states, colours and the saved system settings. The rules under test are mostly
 * about windows affecting one another: large ones replace each other, a message and a question
 * exclude each other, and closing a parent takes its inner window along. Time matters, since a
 * window takes a while to open and a message closes by itself, so several tests let some pass
 * between steps.
 */
#include "../MazeSceneFixture.h"
#include "game/maze/CameraStand.h"
#include "game/maze/ui/CmdMessage.h"
#include "game/maze/ui/CmdSimpleConfirm.h"
#include "game/services/AudioManager.h"

namespace {

using Camera = CameraStand::CAMERA_POSITION;

class CmdWindowTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        // The language is chosen before the maze is entered, so whatever gets its label on entry
        // is already English.
        SetEnglish(true);
        EnterMaze();
    }
    Camera CameraPosition() const { return Room().CAMERA_STAND->GetCameraPosition(); }
    bool ControlsShown() const { return Controls().BUTTON_PANEL->IsActiveSelf(); }
};

// One button both opens and closes the window. Opening moves the camera to COMMAND and hides the
// button panel, and closing has to undo both, or the player would be left without controls.
TEST_F(CmdWindowTest, EquipButtonTogglesAndMovesTheCamera) {
    Click("CmdWindow/CmdMenu/BtnEquip");
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_EQUIP));
    EXPECT_TRUE(Cmd().IsCmdWindowOpen());
    EXPECT_EQ(CameraPosition(), Camera::COMMAND);
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(Text("CmdWindow/CmdEquip/TextTitle"), "ＥＱＵＩＰ");
    Click("CmdWindow/CmdMenu/BtnEquip");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_EQUIP));
    EXPECT_EQ(CameraPosition(), Camera::DEFAULT);
    EXPECT_TRUE(ControlsShown());
}

// The menu is not one of the large windows that replace each other: it stays open while the
// equipment window gives way to the item list.
TEST_F(CmdWindowTest, OpeningOneLargeWindowClosesAnother) {
    Click("CmdWindow/CmdMenu/BtnEquip");
    Click("CmdWindow/CmdMenu/BtnItem");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_EQUIP));
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_MENU));
    EXPECT_EQ(Text("CmdWindow/CmdItemList/Panel/TxtLabel"), "ＩＴＥＭＳ");
    EXPECT_EQ(Text("CmdWindow/CmdItemList/Panel/BtnList4"), "ＣＬＯＳＥ");
    // The monster information does not open over a large window.
    Cmd().OpenCmdInfo(nullptr);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_INFO));
    Click("CmdWindow/CmdMenu/BtnClose");
    // IsCmdWindowOpen does not count the menu, so it is false here although CMD_WND_MENU is still
    // open on the next line.
    EXPECT_FALSE(Cmd().IsCmdWindowOpen());
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_MENU));
}

// The controls show under the input settings, but Down there walks the
// keys' focus down the settings' rows instead of pressing the down button,
// which closes every window; once the window closes, Down is the button's again.
TEST_F(CmdWindowTest, DownWalksTheInputSettingsAndIsTheDownButtonsAgainAfterThem) {
    Click("CmdWindow/CmdMenu/BtnOption");
    Click("CmdWindow/CmdOption/BtnInput");
    // Gives the input settings time to open, so that the keys meet a window at rest.
    Seconds(0.5f);
    ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_OPT_INPUT));
    Key(engine::KeyCode::RIGHT);  // shows the focus
    // The RIGHT press was spent on showing the focus, so it is these three presses that walk it
    // down the rows.
    for (int i = 0; i < 3; ++i) {
        Key(engine::KeyCode::DOWN);
    }
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_OPT_INPUT));
    // A tap on the down button raises its flash count, so a count at or below zero shows that none
    // of the three presses reached the button.
    EXPECT_LE(Controls().GetDownBtnFlashCount(), 0.0f);
    const engine::UiButton* focused = mEngine->GetUi().GetFocusedButton();
    ASSERT_NE(focused, nullptr);
    // The focused button's parent is the settings window itself, so the focus has not wandered off
    // to the menu or the controls.
    EXPECT_EQ(focused->GetSceneObject()->GetParent()->GetName(), "CmdOptInput");
    Click("CmdWindow/CmdOptInput/BtnClose");
    Click("CmdWindow/CmdMenu/BtnClose");
    Seconds(0.5f);
    ASSERT_FALSE(Cmd().IsCmdWindowOpen());
    // The same key as before, now with no large window open: it raises the flash and so belongs to
    // the down button again.
    Key(engine::KeyCode::DOWN);
    EXPECT_GT(Controls().GetDownBtnFlashCount(), 0.0f);
}

// Walks through the settings in one go, so later steps build on earlier ones: the option window
// hides the controls, the input settings bring them back, and the volume settings hide them again.
TEST_F(CmdWindowTest, InputSettingsKeepTheControlsVisible) {
    Click("CmdWindow/CmdMenu/BtnOption");
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(Text("CmdWindow/CmdOption/BtnInput"), "OPERATION");
    Click("CmdWindow/CmdOption/BtnInput");
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_OPT_INPUT));
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(Text("CmdWindow/CmdOptInput/BtnSwipeR"), "ＳＷＩＰＥ(R)");
    // The saved choices are lit, the others dimmed.
    EXPECT_FLOAT_EQ(
        Ui("CmdWindow/CmdOptInput/BtnSwipe/Label")->GetComponent<engine::UiText>()->mColor.a, 1.0f);
    EXPECT_FLOAT_EQ(
        Ui("CmdWindow/CmdOptInput/BtnTap/Label")->GetComponent<engine::UiText>()->mColor.a, 0.3f);
    EXPECT_FLOAT_EQ(
        Ui("CmdWindow/CmdOptInput/BtnAdjust3/Label")->GetComponent<engine::UiText>()->mColor.a,
        1.0f);
    Click("CmdWindow/CmdOptInput/BtnSwipeR");
    EXPECT_TRUE(Global::Instance().GetSystemSD().mInputReverseFlg);
    Click("CmdWindow/CmdOptInput/BtnTap");
    EXPECT_EQ(Global::Instance().GetSystemSD().GetInputTypeId(), InputTypeId::ID::TAP);
    // TAP also clears the reverse flag that SWIPE(R) set just before. Without that, the reversal
    // would stay in the saved settings under an input type that was chosen afresh.
    EXPECT_FALSE(Global::Instance().GetSystemSD().mInputReverseFlg);
    EXPECT_TRUE(Shown("ControllPanel/ButtonPanel/CenterPositionItems/LeftTouchPanel"));
    // The window still opens: RIGHT lies where TAP was a frame ago. A player's
    // next tap comes later than a burst of taps on TAP would.
    Seconds(0.5f);
    Click("CmdWindow/CmdOptInput/BtnRight");
    EXPECT_TRUE(Shown("ControllPanel/ButtonPanel/RightPositionItems"));
    Click("CmdWindow/CmdOptInput/BtnAdjust0");
    EXPECT_EQ(Global::Instance().GetSystemSD().mTapAreaAdjustValue, 0);
    // The volume settings replace the input settings; the controls hide again.
    Click("CmdWindow/CmdOption/BtnVolume");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_OPT_INPUT));
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_OPT_VOLUME));
    EXPECT_FALSE(ControlsShown());
    // Closing the option window closes the volume settings inside it too. No large window is left
    // then, so the controls return.
    Cmd().CloseCmdWindow(W::CMD_WND_OPTION);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_OPT_VOLUME));
    EXPECT_TRUE(ControlsShown());
}

// Zero is a valid volume and must not be mistaken for a missing setting. The save keeps a whole
// step and the audio manager a tenth of it: step 0 gives 0.0 and step 7 gives 0.7.
TEST_F(CmdWindowTest, VolumeZeroIsStoredAndApplied) {
    Click("CmdWindow/CmdMenu/BtnOption");
    Click("CmdWindow/CmdOption/BtnVolume");
    EXPECT_EQ(Text("CmdWindow/CmdOptVolume/TextLblSe"), "ＳＥ　ＶＯＬＵＭＥ");
    Click("CmdWindow/CmdOptVolume/BtnSe0");
    EXPECT_EQ(Global::Instance().GetSystemSD().mSeVolume, 0);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.0f);
    Click("CmdWindow/CmdOptVolume/BtnBgm7");
    EXPECT_EQ(Global::Instance().GetSystemSD().mBgmVolume, 7);
    EXPECT_NEAR(AudioManager::Instance().GetBgmVolume(), 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(
        Ui("CmdWindow/CmdOptVolume/BtnBgm7/Label")->GetComponent<engine::UiText>()->mColor.a, 1.0f);
    EXPECT_FLOAT_EQ(
        Ui("CmdWindow/CmdOptVolume/BtnBgm4/Label")->GetComponent<engine::UiText>()->mColor.a, 0.3f);
}

// Whichever of the two opens last closes the other. The down button follows: TAKE while the armour
// question is up, and back to SKILL once the message has pushed the question away.
TEST_F(CmdWindowTest, MessageAndQuestionExcludeEachOther) {
    Cmd().OpenSimpleConfirm(CmdSimpleConfirm::TYPE::TAKE_ARMOR);
    EXPECT_EQ(Controls().GetDownBtnState(), ControllPanel::DOWN_BTN_STATE::TAKE);
    Cmd().OpenMessageByType(CmdMessage::TYPE::STAMINA_ZERO);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_SIMPLE_CONFIRM));
    EXPECT_EQ(Controls().GetDownBtnState(), ControllPanel::DOWN_BTN_STATE::SKILL);
    EXPECT_EQ(Text("CmdWindow/CmdMessage/TextMsg1"), "THE STAMINA (ＳＴ) HAS RUN OUT.");
    // This message is tinted: its green is halved, while the free message in the next test keeps
    // its blue at full.
    EXPECT_FLOAT_EQ(Ui("CmdWindow/CmdMessage/TextMsg1")->GetComponent<engine::UiText>()->mColor.g,
                    0.5f);
    Cmd().OpenSimpleConfirm(CmdSimpleConfirm::TYPE::GIVEUP);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_MESSAGE));
    EXPECT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::GIVEUP);
    Cmd().CloseCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
    // Closing resets the type to ZERO, so code that asks for it later does not find the question
    // that has gone.
    EXPECT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::ZERO);
}

TEST_F(CmdWindowTest, MessageClosesByItselfOrOnATap) {
    // With the monsters gone, none of them can act on the hero during the eight seconds waited
    // below.
    ClearMonsters();
    Cmd().OpenMessageByFree(false, "ＨＥＬＬＯ", "ＷＯＲＬＤ");
    EXPECT_FLOAT_EQ(Ui("CmdWindow/CmdMessage/TextMsg1")->GetComponent<engine::UiText>()->mColor.b,
                    1.0f);
    // The message stays for about eight seconds: still open after 7.9, closed after 7.9 + 0.2 =
    // 8.1.
    Seconds(7.9f);
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_MESSAGE));
    Seconds(0.2f);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_MESSAGE));
    Cmd().OpenMessageByFree(true, "Ａ", "Ｂ");
    // Far less than the eight seconds, so if the message is closed afterwards, it was the tap that
    // did it.
    Seconds(0.3f);
    Click("CmdWindow/CmdMessage");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_MESSAGE));
}

// Both values lie outside the real windows. Asking about them must answer false, and opening one
// must leave everything closed.
TEST_F(CmdWindowTest, IdentifiersOutsideTheWindowsAreNeverOpen) {
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_ZERO));
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_NUM));
    Cmd().OpenCmdWindow(W::CMD_WND_NUM);
    EXPECT_FALSE(Cmd().IsCmdWindowOpen());
}

// One kind of question with its expected title in English and its OK label in Japanese, so that a
// row covers both languages.
struct ConfirmCase {
    CmdSimpleConfirm::TYPE mType;
    const char* mLabelEng;
    const char* mOkJpn;
    // False: TapDownKey must return false and leave the question open, so that giving up or
    // leaving for the title needs a tap on the question itself.
    bool mDownTakes;
};

TEST_F(CmdWindowTest, QuestionTextsAndTheDownInput) {
    using T = CmdSimpleConfirm::TYPE;
    const ConfirmCase cases[] = {
        {T::TAKE_WEAPON, "ＤＲＯＰ", "ひろう", true},
        {T::TAKE_RING, "ＤＲＯＰ", "ひろう", true},
        {T::GIVEUP, "ＧＩＶＥＵＰ", "はい", false},
        {T::GO_TITLE, "ＴＩＴＬＥ", "はい", false},
        {T::STAIRS, "ＳＴＡＩＲＳ", "はい", true},
        {T::AD_RECOVERY_STAMINA, "ＶＩＥＷ　ＡＤ", "はい", false},
    };
    for (const ConfirmCase& c : cases) {
        SetEnglish(true);
        Cmd().OpenSimpleConfirm(c.mType);
        EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/TextTitle"), c.mLabelEng);
        SetEnglish(false);
        // The question is opened a second time because its texts are written on opening; switching
        // the language beforehand is what makes this one Japanese.
        Cmd().OpenSimpleConfirm(c.mType);
        EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/BtnOk"), c.mOkJpn);
        if (!c.mDownTakes) {
            EXPECT_FALSE(Cmd().CMD_SIMPLE_CONFIRM->TapDownKey());
            EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_SIMPLE_CONFIRM));
        }
        // Leaves no question open for the next row.
        Cmd().CloseCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
    }
}

}  // namespace
