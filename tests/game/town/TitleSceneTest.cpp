/*
 * Runs the title scene and its two small neighbours, start-up and data error, and checks where a
 * tap on the start area leads. That depends on the saved data: a first start goes into the
 * tutorial, an unfinished dive resumes, and a death or a stay in town opens the field. The rest
 * covers the title's animation, the credits, the quit question and the maintenance controls, with
 * quit requests and opened pages read back from the headless device.
 */
#include "game/town/TitleSceneManager.h"

#include "TownFixture.h"
#include "game/actors/Player.h"

namespace {

class TitleSceneTest : public TownFixture {
protected:
    TitleSceneManager* Title() { return FindComponent<TitleSceneManager>(); }
};

TEST_F(TitleSceneTest, FirstStartGoesIntoTheTutorialWithADefaultName) {
    Enter("TitleScene");
    EXPECT_FALSE(IsShown("BtnDebug"));
    EXPECT_FALSE(IsShown("BtnLanguage"));
    EXPECT_FALSE(IsShown("BtnReset"));
    EXPECT_EQ(TextOf("TxtVersion"), "Ver1.0.4");
    // A name left over from before, which the first start must overwrite with the default.
    Ssd().mPlayerName = "X";
    Click("TapArea");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MazeScene");
    EXPECT_EQ(Ssd().mPlayerName, "ＰＬＡＹＥＲ");
    EXPECT_EQ(Psd().mChallengeNum, 1);
    EXPECT_EQ(Psd().GetDungeonId(), DungeonId::ID::TUTORIAL);
    EXPECT_EQ(Psd().mDungeonFloorNum, 0);
    EXPECT_EQ(Plays(SoundId::ID::SE_BUTTON), 1);
}

TEST_F(TitleSceneTest, FirstStartInJapaneseNamesTheHeroInJapanese) {
    Global::Instance().SetEnglishFlg(false);
    Enter("TitleScene");
    Click("TapArea");
    // Checked with no frame run, because the name is set by the tap and not by the scene that
    // follows.
    EXPECT_EQ(Ssd().mPlayerName, "ガルドゆうしゃ");
}

TEST_F(TitleSceneTest, AnUnfinishedDiveResumesOnItsSavedFloor) {
    Psd().ChangeDungeonId(DungeonId::ID::FOREST, 2);
    Psd().mDungeonFloorNum = 4;
    Psd().mStatusHpNow = 12;
    // Remembered because the same seed must come back; a new one would mean that the dive was
    // started afresh.
    const int seed = Psd().mDungeonSeed;
    Enter("TitleScene");
    Frames(90);  // gestures running make no difference
    Click("TapArea");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MazeScene");
    EXPECT_EQ(Psd().GetDungeonId(), DungeonId::ID::FOREST);
    EXPECT_EQ(Psd().mDungeonFloorNum, 4);
    EXPECT_EQ(Psd().mDungeonSeed, seed);
    EXPECT_EQ(Psd().mStatusHpNow, 12);
    EXPECT_EQ(Psd().mChallengeNum, 1);
}

TEST_F(TitleSceneTest, AfterADeathOrInTownTheFieldOpensFacingTheCastle) {
    for (const bool dead : {true, false}) {
        Psd().ChangeDungeonId(dead ? DungeonId::ID::PLAIN : DungeonId::ID::ZERO, 0);
        Psd().mChallengeNum = 3;
        // A dungeon id with 0 HP is what marks a death. With HP left, the same id would resume the
        // dive, as in the test above.
        if (dead) {
            Psd().mStatusHpNow = 0;
        }
        // Not the castle, so that the check below proves the tap resets it.
        Share().mFieldStartPosition = BuildingId::ID::BLACKSMITH;
        Enter("TitleScene");
        Click("TapArea");
        EXPECT_EQ(Share().mFieldStartPosition, BuildingId::ID::CASTLE);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "FieldScene");
    }
}

TEST_F(TitleSceneTest, StartTextFadesOnceEveryTwoSeconds) {
    EXPECT_NEAR(TitleSceneManager::CalcTapTextAlpha(0.75f), 0.0f, 1e-6f);
    EXPECT_NEAR(TitleSceneManager::CalcTapTextAlpha(0.25f), 1.0f, 1e-6f);
    Enter("TitleScene");
    // 30 frames of 0.05 s are 1.5 s. The count advances by half the time, to 0.75, the point where
    // the text is faded out; a whole cycle of 1 thus takes two seconds.
    for (int i = 0; i < 30; ++i) {
        Frame(0.05f);
    }
    // The small extra term is half of one further frame of 1/60 s.
    EXPECT_NEAR(Title()->GetTapTextCnt(), 0.75f + 0.5f * 1.0f / 60.0f, 0.02f);
    EXPECT_LT(Title()->TEXT_TAPTOSTART->GetOpacity(), 0.05f);
}

TEST_F(TitleSceneTest, HeroMakesFiveGesturesThenHopsIntoNewClothes) {
    Enter("TitleScene");
    EXPECT_EQ(Title()->PLAYER->GetCurrentAction(), Player::ACTION::ZUB);
    // Allows 62 frames for each of five gestures and five to spare: 315 frames, or 5.25 s.
    for (int i = 0; i < 5 * 62 + 5; ++i) {
        Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(Title()->PLAYER->GetCurrentAction(), Player::ACTION::HOP);
    EXPECT_EQ(Title()->GetPlayerCnt(), 1);
    EXPECT_GE(Plays(SoundId::ID::SE_STEP), 1);
}

TEST_F(TitleSceneTest, CreditsOpenAndCloseAndBackAsksBeforeQuitting) {
    Enter("TitleScene");
    EXPECT_FALSE(IsShown("CreditPanel"));
    Click("BtnCredit");
    EXPECT_TRUE(IsShown("CreditPanel"));
    // Searching backwards from position 0 can match nowhere but at the start, so this tests the
    // opening words.
    EXPECT_EQ(TextOf("TxtCredit").rfind("CREDIT\r\n", 0), 0u);
    EXPECT_NE(TextOf("TxtCredit").find("Development："), std::string::npos);
    EXPECT_EQ(TextOf("BtnZubgames"), "zubbazub's\r\nＧＡＭＥＳ");
    Click("CreditPanel");
    EXPECT_FALSE(IsShown("CreditPanel"));
    Click("BtnPrivacyPolicy");
    ASSERT_EQ(mPlatform->GetHeadlessDevice().GetOpenedUrls().size(), 1u);
    // Press and release get a frame each, so each call counts as one separate push of the back
    // key.
    const auto escape = [this] {
        mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
        Frames(1);
        mPlatform->PushKey(engine::KeyCode::ESCAPE, false);
        Frames(1);
    };
    escape();
    EXPECT_FALSE(mPlatform->GetHeadlessDevice().IsQuitRequested());
    EXPECT_TRUE(IsShown("QuitConfirm"));
    EXPECT_EQ(TextOf("TxtQuit"), "ＱＵＩＴ　ＴＨＥ　ＧＡＭＥ？");
    escape();  // back again is "no"
    EXPECT_FALSE(IsShown("QuitConfirm"));
    EXPECT_FALSE(mPlatform->GetHeadlessDevice().IsQuitRequested());
    // The question was closed by the second push, so it has to be opened again before it can be
    // answered with yes.
    escape();
    Click("BtnQuitYes");
    EXPECT_TRUE(mPlatform->GetHeadlessDevice().IsQuitRequested());
}

TEST_F(TitleSceneTest, TheQuitQuestionWaitsOnNoSoAStrayEnterKeepsTheGame) {
    Enter("TitleScene");
    const auto key = [this](engine::KeyCode k) {
        mPlatform->PushKey(k, true);
        mPlatform->PushKey(k, false);
        Frames(1);
    };
    // Gives an empty name when no button has the focus, so a comparison fails cleanly instead of
    // following a null pointer.
    const auto focused = [this] {
        const engine::UiButton* b = mEngine->GetUi().GetFocusedButton();
        return b == nullptr ? std::string() : b->GetSceneObject()->GetName();
    };
    // Each key gets a freshly opened question, since the one before was closed by its answer.
    for (engine::KeyCode stray : {engine::KeyCode::RETURN, engine::KeyCode::SPACE}) {
        key(engine::KeyCode::ESCAPE);
        ASSERT_TRUE(IsShown("QuitConfirm"));
        EXPECT_EQ(focused(), "BtnCancel");
        key(stray);
        EXPECT_FALSE(IsShown("QuitConfirm"));
        EXPECT_FALSE(mPlatform->GetHeadlessDevice().IsQuitRequested());
    }
    key(engine::KeyCode::ESCAPE);
    // Quitting by keyboard takes a deliberate move from no to yes first.
    key(engine::KeyCode::LEFT);
    EXPECT_EQ(focused(), "BtnQuitYes");
    key(engine::KeyCode::RETURN);
    EXPECT_TRUE(mPlatform->GetHeadlessDevice().IsQuitRequested());
}

TEST_F(TitleSceneTest, MaintenanceControlsFlipLanguageAndResetInMemory) {
    Enter("TitleScene");
    TitleSceneManager* title = Title();
    Psd().mMoney = 500;
    // These controls are hidden on the title, so their handlers are called directly.
    title->TapLanguage();
    EXPECT_FALSE(Global::Instance().IsEnglish());
    EXPECT_EQ(title->TXT_LANGUAGE_LABEL->GetText(), "日本");
    title->TapDebug();
    EXPECT_FALSE(Global::Instance().IsDebug());
    EXPECT_EQ(title->TXT_DEBUG_LABEL->GetText(), "");
    title->TapResetData();
    EXPECT_EQ(Psd().mMoney, 0);
    // The reset changed the data in memory and wrote no save file.
    EXPECT_FALSE(FileExists("gnpsd.bytes"));
}

TEST_F(TitleSceneTest, StartUpSceneMovesOnToTheTitle) {
    Enter("PreTitleScene");
    // One frame is enough; the start-up scene moves on without any input.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "TitleScene");
}

TEST_F(TitleSceneTest, DataLoadErrorSceneExplainsAndQuits) {
    Enter("DataLoadErrorScene");
    EXPECT_EQ(TextOf("TxtMessage"), "Data load error.\r\nPlease restart game.");
    EXPECT_EQ(TextOf("BtnExit"), "Exit");
    // Leaving is the one thing offered here, and it goes through the same quit request as the
    // title's yes.
    Click("BtnExit");
    EXPECT_TRUE(mPlatform->GetHeadlessDevice().IsQuitRequested());
}

}  // namespace
