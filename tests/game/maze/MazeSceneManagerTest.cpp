#include "MazeSceneFixture.h"
#include "engine/UiRect.h"
#include "game/maze/ui/CmdSimpleConfirm.h"

namespace {

TEST_F(MazeSceneFixture, PlayTimeLabel) {
    EXPECT_EQ(MazeSceneManager::MakePlayTimeText(3725, true), "ＰＬＡＹ ＴＩＭＥ　１：２");
    EXPECT_EQ(MazeSceneManager::MakePlayTimeText(59, true), "ＰＬＡＹ ＴＩＭＥ　０：０");
    EXPECT_EQ(MazeSceneManager::MakePlayTimeText(7260, false), "プレー時間　２時間１分");
}

TEST_F(MazeSceneFixture, ShareSheetOpensByTheThirtiethFrameWithoutAPicture) {
    SetEnglish(false);
    EnterMaze();
    auto& device = mPlatform->GetHeadlessDevice();
    mManager->TapTweetButton();
    Frames(2);  // the label frame, then the capture request
    ASSERT_EQ(device.GetCaptures().size(), 1u);
    Frames(29);
    EXPECT_TRUE(device.GetShares().empty());
    Frames(1);
    ASSERT_EQ(device.GetShares().size(), 1u);
    EXPECT_EQ(device.GetShares()[0].rfind(" #ガルドモア \n", 0), 0u);
    EXPECT_NE(device.GetShares()[0].find(GameConst::APP_URL_REDIRECT_SHORT), std::string::npos);
    EXPECT_FALSE(mManager->IsSharing());
    // The player is told where the picture went.
    EXPECT_NE(Text("FrontLayer/TxtShareNotice"), "");
}

TEST_F(MazeSceneFixture, DescentFromFloorFourSavesFiveAndANewDiveEntersIt) {
    Save().mDungeonFloorNum = 4;
    EnterMaze();
    mManager->GoNextFloor();
    Seconds(0.6f);
    EXPECT_EQ(Save().mDungeonFloorNum, 5);
    Global::DestroyInstance();  // what is on disk
    EXPECT_EQ(Save().mDungeonFloorNum, 5);
    EnterMaze();
    EXPECT_EQ(Room().GetFloorNum(), 5);
}

TEST_F(MazeSceneFixture, BackKeyIsAnsweredInEveryState) {
    EnterMaze();
    mManager->GoNextFloor();
    Key(engine::KeyCode::ESCAPE);
    EXPECT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::GO_TITLE);
    Cmd().CloseCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
    Seconds(0.6f);
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::ENTER_FLOOR);
    Key(engine::KeyCode::ESCAPE);
    EXPECT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::GO_TITLE);
    // Also over a question or the monster information, it asks to leave.
    Seconds(0.6f);
    Cmd().OpenSimpleConfirm(CmdSimpleConfirm::TYPE::STAIRS);
    Key(engine::KeyCode::ESCAPE);
    EXPECT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::GO_TITLE);
}

TEST_F(MazeSceneFixture, AQuestionThatEndsTheDiveWaitsOnNo) {
    using T = CmdSimpleConfirm::TYPE;
    struct Case {
        T mType;
        const char* mFirstFocus;
    };
    EnterMaze();
    ClearMonsters();
    for (const Case& c : {Case{T::GO_TITLE, "BtnCancel"}, Case{T::GIVEUP, "BtnCancel"},
                          Case{T::STAIRS, "BtnOk"}, Case{T::TAKE_ITEM, "BtnOk"}}) {
        mEngine->GetUi().Reset();
        Cmd().OpenSimpleConfirm(c.mType);
        Seconds(0.5f);
        Key(engine::KeyCode::RETURN);  // a stray key only shows the focus
        const engine::UiButton* focused = mEngine->GetUi().GetFocusedButton();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->GetSceneObject()->GetName(), c.mFirstFocus) << static_cast<int>(c.mType);
        Cmd().CloseCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
        Seconds(0.5f);
    }
    // Escape asks; two stray Enters answer NO and the dive goes on.
    Key(engine::KeyCode::ESCAPE);
    ASSERT_EQ(Cmd().GetSimpleConfirmType(), T::GO_TITLE);
    Seconds(0.5f);
    Key(engine::KeyCode::RETURN);
    Key(engine::KeyCode::RETURN);
    Seconds(0.5f);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_SIMPLE_CONFIRM));
    EXPECT_EQ(mEngine->GetScenes().GetActiveSceneName(), "MazeScene");
}

// Down is the down button's key, also while a question's buttons hold the focus.
TEST_F(MazeSceneFixture, TheDownKeyAnswersAQuestionAsTheDownButtonWould) {
    using T = CmdSimpleConfirm::TYPE;
    struct Case {
        T mType;
        bool mAnswered;
    };
    EnterMaze();
    ClearMonsters();
    for (const Case& c : {Case{T::GIVEUP, false}, Case{T::STAIRS, true}}) {
        Cmd().OpenSimpleConfirm(c.mType);
        Seconds(0.5f);
        Key(engine::KeyCode::RETURN);  // the focus now sits on the question
        Key(engine::KeyCode::DOWN);
        // As a tap on the button: the stairs go down, giving up stays unanswered.
        EXPECT_EQ(mManager->GetState() == MazeSceneManager::STATE::GO_NEXT_FLOOR, c.mAnswered)
            << static_cast<int>(c.mType);
        EXPECT_EQ(ActiveScene(), "MazeScene");
        Cmd().CloseCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
        Seconds(0.5f);
    }
}

TEST_F(MazeSceneFixture, TheTutorialBoxNamesTheKeysOnceAKeyWasUsed) {
    struct Case {
        bool mEnglish;
        const char* mTouches;
        const char* mKeys;
    };
    for (const Case& c : {Case{true, "ＯＰＥＲＡＴＩＮＧ\r\n", "\r\nＫＥＹＳ\r\n↑："},
                          Case{false, "操作方法\r\n", "\r\nキー操作\r\n↑で"}}) {
        mEngine->GetInput() = engine::Input{};
        SetEnglish(c.mEnglish);
        Save().mChallengeNum = 1;
        EnterMaze();
        engine::SceneObject* panel = Ui("StatusLayer/HudPanel/TutorialInfoPanel");
        const std::string touches = Text("StatusLayer/HudPanel/TutorialInfoPanel");
        ASSERT_TRUE(panel->IsActiveInHierarchy());
        EXPECT_EQ(touches.rfind(c.mTouches, 0), 0u);
        EXPECT_EQ(touches.find(c.mKeys), std::string::npos);  // taps only so far
        const float height = panel->GetComponent<engine::UiRect>()->GetSize().y;
        Key(engine::KeyCode::DOWN);  // a step back, which ticks nothing
        const std::string both = Text("StatusLayer/HudPanel/TutorialInfoPanel");
        // The touches' lines stay as they were; the keys follow them.
        EXPECT_EQ(both.rfind(touches, 0), 0u);
        EXPECT_EQ(both.find(c.mKeys), touches.size());
        EXPECT_GT(panel->GetComponent<engine::UiRect>()->GetSize().y, height);
    }
}

// Every key the dive answers to, so a player on keys alone finds the down
// button's step back and the menu bar (EQUIP, ITEM, MAP...) too.
TEST_F(MazeSceneFixture, TheTutorialBoxNamesEveryKeyOfTheDive) {
    struct Named {
        const char* mKey;
        const char* mEnglish;
        const char* mJapanese;
    };
    const Named keys[] = {
        {"up", "↑：ＭＯＶＥ", "↑で前進"},
        {"left and right", "←　→：ＲＯＴＡＴＥ", "←　→で左右回転"},
        {"space", "ＳＰＡＣＥ／Ａ　ＨＯＬＤ", "ＳＰＡＣＥ／Ａ長押し"},
        {"pause", "Ｐ／ＳＴＡＲＴ：ＰＡＵＳＥ", "Ｐ／ＳＴＡＲＴでポーズ"},
        {"map", "Ｍ／Ｘ：ＭＡＰ", "Ｍ／Ｘでマップ"},
        {"down", "↓：ＢＡＣＫ", "↓でさがる"},
        {"menu bar", "ＴＡＢ／Ｙ：ＭＥＮＵ", "ＴＡＢ／Ｙでコマンド"},
    };
    for (bool english : {true, false}) {
        mEngine->GetInput() = engine::Input{};
        SetEnglish(english);
        Save().mChallengeNum = 1;
        EnterMaze();
        Key(engine::KeyCode::DOWN);
        const std::string text = Text("StatusLayer/HudPanel/TutorialInfoPanel");
        for (const Named& key : keys) {
            EXPECT_NE(text.find(english ? key.mEnglish : key.mJapanese), std::string::npos)
                << key.mKey << (english ? " in English" : " in Japanese");
        }
    }
}

// The shipped configuration never sets the debug flag.
TEST_F(MazeSceneFixture, DeveloperFunctionsNeedTheDebugFlag) {
    EnterMaze();
    const int money = Save().mMoney;
    mManager->GetDebugMoney();
    mManager->DoWarpFloor5();
    EXPECT_EQ(Save().mMoney, money);
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::PLAY);
    EXPECT_FALSE(Shown("DebugPanel"));
    Global::Instance().SetDebugFlg(true);
    mManager->DoWarpFloor5();
    EXPECT_EQ(Save().mDungeonFloorNum, 1);
}

}  // namespace
