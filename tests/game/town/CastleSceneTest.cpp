/*
 * Visits the castle and checks what the player can do there: buy HP and stamina, retry a lost
 * dungeon, change the hero's name and listen to the king. EnterFor stores the reason for coming
 * before the scene starts, because the reason decides the king's speech and whether a retry is
 * offered. Some of the shared values are used up on entry, so a test that enters twice sets them
 * again where it needs them. Names are typed through the platform's key and text events and are
 * kept when the editing ends.
 */
#include "game/town/CastleSceneManager.h"

#include "TownFixture.h"
#include "engine/UiTextEntry.h"
#include "game/actors/Mob.h"
#include "game/ui/UiStyle.h"

namespace {

class CastleSceneTest : public TownFixture {
protected:
    CastleSceneManager* Castle() { return FindComponent<CastleSceneManager>(); }
    const std::vector<std::string>& Pages() { return Castle()->GetKingsSerif().GetSerifList(); }
    void EnterFor(ShareData::GO_CASTLE_REASON reason) {
        Share().mGoCastleReason = reason;
        Enter("CastleScene");
    }
    // In the castle, the name field tapped, emptied and "Rin" typed, not yet ended.
    void TypeRinWithoutEnding() {
        Ssd().mPlayerName = "ＰＬＡＹＥＲ";
        EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
        TapOnScreen("InputFieldName");
        ASSERT_TRUE(Castle()->INPUT_FIELD_NAME->IsFocused());
        // One Backspace for each of the six characters of the old name.
        for (int i = 0; i < 6; ++i) {
            Key(engine::KeyCode::BACKSPACE);
        }
        // Only queued here: the caller has to step a frame before the field holds the text.
        mPlatform->PushText("Rin");
    }
};

TEST_F(CastleSceneTest, BuyingHpUntilTheMoneyRunsOut) {
    Psd().mMoney = 32;
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    EXPECT_EQ(TextOf("BtnUpgradeHp"), "ＨＰ ＵＰ\n５Ｇ");
    for (int i = 0; i < 6; ++i) {
        Click("BtnUpgradeHp");
    }
    // Six purchases of 5 coins each raise the maximum by 5 a time, from 50 to 80, and 32 - 30
    // leaves 2 coins, too few for a seventh.
    EXPECT_EQ(Psd().mStatusHpMax, 80);
    EXPECT_EQ(Psd().mMoney, 2);
    EXPECT_EQ(Plays(SoundId::ID::SE_COIN), 6);
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 0);
    const engine::Vec3 rest = Find("BtnUpgradeHp")->GetLocalPosition();
    Click("BtnUpgradeHp");
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 1);
    // The refusal is seen too: the button shakes with its label in the warning colour.
    Frame(0.1f);
    EXPECT_NE(Find("BtnUpgradeHp")->GetLocalPosition().x, rest.x);
    EXPECT_EQ(Find("BtnUpgradeHp")->GetComponentInChildren<engine::UiText>()->mColor.r,
              UiStyle::WARNING_COLOR.r);
    Frames(60);
    // The shake must end exactly at the resting place, or repeated refusals would move the button
    // away.
    EXPECT_EQ(Find("BtnUpgradeHp")->GetLocalPosition().x, rest.x);
    EXPECT_EQ(Psd().mStatusHpMax, 80);
    // A purchase raises the maximum only; the current HP stay as they were.
    EXPECT_EQ(Psd().mStatusHpNow, 50);
    EXPECT_EQ(TextOf("TxtStatus"), "ＨＰ　　　８０\nＳＴ　　　５０\nＧＯＬＤ　２Ｇ\n");
}

TEST_F(CastleSceneTest, ARefusedUpgradeSaysWhyForAWhileAndLeavesTheKingsSpeech) {
    struct Case {
        bool mEnglish;
        const char* mButton;
        const char* mWords;
    };
    for (const Case& c : {Case{true, "BtnUpgradeHp", "ＮＯＴ　ＥＮＯＵＧＨ　ＧＯＬＤ"},
                          Case{false, "BtnUpgradeSt", "お金が足りません"}}) {
        // Set before entering, since the scene is then built in that language.
        Global::Instance().SetEnglishFlg(c.mEnglish);
        Psd().mMoney = 0;
        EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
        Frame(3.0f);
        const std::string speech = TextOf("TxtKingsSerif");
        // The notice must not be added to the king's pages, so their number is compared
        // afterwards.
        const size_t pages = Pages().size();
        EXPECT_FALSE(IsShown("NoGoldNotice"));
        Click(c.mButton);
        EXPECT_TRUE(IsShown("NoGoldNotice"));
        EXPECT_EQ(TextOf("TxtNoGoldNotice"), c.mWords);
        // Stops half a second before the notice runs out; the next step of one second ends half a
        // second after.
        Frame(CastleSceneManager::NO_GOLD_NOTICE_SECONDS - 0.5f);
        EXPECT_TRUE(IsShown("NoGoldNotice"));
        Frame(1.0f);
        EXPECT_FALSE(IsShown("NoGoldNotice"));
        EXPECT_EQ(Pages().size(), pages);
        // The speech goes on being typed meanwhile, so the earlier text only has to be the
        // beginning of the present one.
        EXPECT_EQ(TextOf("TxtKingsSerif").rfind(speech, 0), 0u);  // typed on, never replaced
    }
    Psd().mMoney = 500;
    Click("BtnUpgradeHp");  // a purchase says nothing of the kind
    EXPECT_FALSE(IsShown("NoGoldNotice"));
}

TEST_F(CastleSceneTest, StaminaWithExactlyThePriceLeavesNoCoins) {
    Psd().mStatusStaminaMax = 95;
    // Having exactly the price is enough: 5 coins buy the step from 95 to 100, and from 100 on the
    // price shown is 10.
    Psd().mMoney = 5;
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    Click("BtnUpgradeSt");
    EXPECT_EQ(Psd().mMoney, 0);
    EXPECT_EQ(Psd().mStatusStaminaMax, 100);
    EXPECT_EQ(TextOf("BtnUpgradeSt"), "ＳＴ ＵＰ\n１０Ｇ");
}

TEST_F(CastleSceneTest, RetryIsOfferedOnlyRightAfterADeathOutsideTheTutorial) {
    Share().mContinueDungeon = DungeonId::ID::FOREST;
    Share().mContinueDunbeonAddLevel = 3;
    EnterFor(ShareData::GO_CASTLE_REASON::DEATH);
    ASSERT_TRUE(IsShown("BtnContinue"));
    EXPECT_EQ(TextOf("BtnContinue"), "ＣＯＮＴＩＮＵＥ ");
    // Entering takes the dungeon out of the shared data, so one death offers one retry.
    EXPECT_EQ(Share().mContinueDungeon, DungeonId::ID::ZERO);
    const int challenges = Psd().mChallengeNum;
    Click("BtnContinue");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MazeScene");
    EXPECT_EQ(Psd().GetDungeonId(), DungeonId::ID::FOREST);
    EXPECT_EQ(Psd().mDungeonAddLevel, 3);
    // A retry counts as a new challenge, and the added level of the lost dive is kept.
    EXPECT_EQ(Psd().mChallengeNum, challenges + 1);

    Share().mContinueDungeon = DungeonId::ID::TUTORIAL;
    EnterFor(ShareData::GO_CASTLE_REASON::DEATH);
    EXPECT_FALSE(IsShown("BtnContinue"));
    // Set again because each entry clears it; this time only the reason for coming rules out the
    // retry.
    Share().mContinueDungeon = DungeonId::ID::FOREST;
    EnterFor(ShareData::GO_CASTLE_REASON::CLEAR);
    EXPECT_FALSE(IsShown("BtnContinue"));
}

TEST_F(CastleSceneTest, RenamingTheHeroThroughTheNameField) {
    Ssd().mPlayerName = "ＰＬＡＹＥＲ";
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    engine::UiTextEntry* field = Castle()->INPUT_FIELD_NAME;
    EXPECT_EQ(field->mText, "ＰＬＡＹＥＲ");
    // A tap on the field focuses it; typing goes through the platform's text input.
    TapOnScreen("InputFieldName");
    ASSERT_TRUE(field->IsFocused());
    for (int i = 0; i < 6; ++i) {
        mPlatform->PushKey(engine::KeyCode::BACKSPACE, true);
        mPlatform->PushKey(engine::KeyCode::BACKSPACE, false);
    }
    // The line break inside the pushed text must be dropped, which leaves a name of five
    // characters.
    mPlatform->PushText("勇者\nアルス");
    mPlatform->PushKey(engine::KeyCode::RETURN, true);
    mPlatform->PushKey(engine::KeyCode::RETURN, false);
    Frames(1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Ssd().mPlayerName, "勇者アルス");
    field->Focus();
    field->InsertText("1234567890");
    field->EndEdit();
    // A name holds at most ten characters: five are there, so only 12345 of the ten digits fit.
    EXPECT_EQ(Ssd().mPlayerName, "勇者アルス12345");
    field->Focus();
    // More presses than there are characters, so Backspace on an empty field is covered too.
    for (int i = 0; i < 20; ++i) {
        field->Backspace();
    }
    field->EndEdit();
    // Ending with an empty field brings the last name back, both in the settings and in the field.
    EXPECT_EQ(Ssd().mPlayerName, "勇者アルス12345");
    EXPECT_EQ(field->mText, "勇者アルス12345");
}

TEST_F(CastleSceneTest, TheKeysReachTheNameFieldAndEnterStartsTyping) {
    Ssd().mPlayerName = "ＰＬＡＹＥＲ";
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    engine::UiTextEntry* field = Castle()->INPUT_FIELD_NAME;
    const auto focusedName = [this] {
        const engine::UiButton* b = mEngine->GetUi().GetFocusedButton();
        // No focused button gives an empty name, which is the case before the first key shows the
        // focus.
        return b == nullptr ? std::string() : b->GetSceneObject()->GetName();
    };
    // The field sits left of the upgrade buttons, as a finger sees it.
    for (engine::KeyCode key :
         {engine::KeyCode::RETURN, engine::KeyCode::DOWN, engine::KeyCode::RIGHT,
          engine::KeyCode::UP, engine::KeyCode::LEFT}) {
        // Stops as soon as the field has the focus, so the test does not depend on where the focus
        // starts or how many steps are needed.
        if (focusedName() == "InputFieldName") {
            break;
        }
        Key(key);
    }
    ASSERT_EQ(focusedName(), "InputFieldName");
    Key(engine::KeyCode::RETURN);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(mEngine->GetUi().GetFocusedEntry(), field);
    for (int i = 0; i < 6; ++i) {
        Key(engine::KeyCode::BACKSPACE);
    }
    mPlatform->PushText("Rin");
    Key(engine::KeyCode::RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Ssd().mPlayerName, "Rin");
    EXPECT_EQ(ActiveScene(), "CastleScene");  // the Return that ends typing presses nothing
}

TEST_F(CastleSceneTest, EscapeWhileTypingKeepsTheNameAndGoesOutAsTheFieldButtonDoes) {
    TypeRinWithoutEnding();
    // Forgets the sounds made so far, so that the single button sound below comes from Escape.
    ClearSounds();
    Key(engine::KeyCode::ESCAPE);
    EXPECT_EQ(Ssd().mPlayerName, "Rin");
    EXPECT_EQ(Plays(SoundId::ID::SE_BUTTON), 1);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "FieldScene");
}

// The window closed (or a phone stopping the app) mid-name: the pause saves the
// settings, and the name typed so far is kept as a tap elsewhere keeps it.
TEST_F(CastleSceneTest, ANameStillBeingTypedIsSavedWhenTheWindowClosesOrGoesAway) {
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "in the background");
        TypeRinWithoutEnding();
        // Lets the field take in the typed text before the window closes or pauses.
        Frames(1);
        if (closed) {
            mPlatform->PushQuit();
        } else {
            mPlatform->PushPause(true);
        }
        Frames(1);
        EXPECT_FALSE(Castle()->INPUT_FIELD_NAME->IsFocused());
        EXPECT_FALSE(mPlatform->IsTextInputOn());
        // The name in memory would prove nothing, so it is dropped and read back from the saved
        // settings.
        Global::DestroyInstance();  // the next start reads only the disk
        EXPECT_EQ(Ssd().mPlayerName, "Rin");
        // Resumes the app for the next round, in which the helper sets the old name again.
        mPlatform->PushPause(false);
        Frame(1.0f);  // the next round's tap is not one of a burst on this field
    }
}

TEST_F(CastleSceneTest, KingSpeaksByTheReasonForComing) {
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    EXPECT_EQ(Pages().size(), 1u);
    Global::Instance().SetEnglishFlg(false);
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    ASSERT_EQ(Pages().size(), 5u);
    EXPECT_EQ(Pages()[2].rfind("それと、", 0), 0u);
    EXPECT_EQ(Pages()[3].rfind("あとは、", 0), 0u);
    // With a present level set, a death makes the king's first page speak of the present.
    Share().mKingsPresentLevel = 4;
    EnterFor(ShareData::GO_CASTLE_REASON::DEATH);
    ASSERT_EQ(Pages().size(), 5u);
    EXPECT_NE(Pages()[0].find("プレゼント"), std::string::npos);
}

TEST_F(CastleSceneTest, FirstClearanceLineOnceThenTheGeneralOne) {
    Global::Instance().SetEnglishFlg(false);
    // 3725 seconds are one hour, two minutes and five seconds; the king's general line leaves out
    // the seconds.
    Ssd().mPlayTime = 3725;
    Share().mFirstClearDungeon = DungeonId::ID::CAVE;
    EnterFor(ShareData::GO_CASTLE_REASON::CLEAR);
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_NE(Pages()[0].find("お疲れちゃん☆"), std::string::npos);
    EXPECT_EQ(Pages()[0].find("おめでとう"), std::string::npos);
    // The first clearance is used up by this entry, so the same reason gives the general line next
    // time.
    EXPECT_EQ(Share().mFirstClearDungeon, DungeonId::ID::ZERO);
    EnterFor(ShareData::GO_CASTLE_REASON::CLEAR);
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_NE(Pages()[0].find("しかし１時間２分しか遊んでないのか。"), std::string::npos);
}

TEST_F(CastleSceneTest, TheKingTalksWhileTypingAndTheSpeechCanBeSkipped) {
    EnterFor(ShareData::GO_CASTLE_REASON::ENTER);
    Frames(3);
    EXPECT_EQ(Castle()->KING->GetCurrentAction(), Mob::ACTION::TALK);
    EXPECT_GE(Plays(SoundId::ID::SE_KING_VOICE), 1);
    // Taken before the click, so that only the button sound of skipping is counted.
    const int buttons = Plays(SoundId::ID::SE_BUTTON);
    Click("BtnKingsSerif");
    Frames(4);
    const std::string shown = TextOf("TxtKingsSerif");
    // Compares only the end of the text, which is enough to show that the speech ran to its last
    // word.
    EXPECT_EQ(shown.substr(shown.size() - std::string("ｓｕｃｃｅｓｓ．").size()),
              "ｓｕｃｃｅｓｓ．");
    // Text leaves the page as it is shown, so a fully shown page is an empty string still in the
    // list.
    EXPECT_TRUE(Pages()[0].empty());
    EXPECT_EQ(Plays(SoundId::ID::SE_BUTTON), buttons + 1);
}

TEST_F(CastleSceneTest, EnteringClosesTheDiveAndExitFacesTheCastle) {
    Psd().ChangeDungeonId(DungeonId::ID::TEMPLE, 0);
    // Nearly used up on purpose, so that the refill on entry can be seen.
    Psd().mStatusStaminaNow = 1;
    EnterFor(ShareData::GO_CASTLE_REASON::DEATH);
    EXPECT_EQ(Psd().GetDungeonId(), DungeonId::ID::ZERO);
    EXPECT_EQ(Psd().mStatusStaminaNow, Psd().mStatusStaminaMax);
    // Entering also saves, so the closed dive is on disk without any further action by the player.
    EXPECT_TRUE(FileExists("gnpsd.bytes"));
    EXPECT_EQ(TextOf("BtnCenter"), "ＥＸＩＴ");
    Share().mFieldStartPosition = BuildingId::ID::BLACKSMITH;
    Click("BtnCenter");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "FieldScene");
}

}  // namespace
