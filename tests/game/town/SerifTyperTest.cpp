/*
 * Feeds a SerifTyper small time steps and checks what its text widget shows. Pages wait in a list
 * and are typed out character by character; a tap is stored by Tap and acted on in the next
 * UpdateSerif.
 */
#include "game/town/SerifTyper.h"

#include "TownFixture.h"
#include "engine/UiText.h"

namespace {

class SerifTyperTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        mText = engine::SceneObject::Create("Speech")->AddComponent<engine::UiText>();
        mTyper.mTarget = mText;
    }
    // Runs frames of `step` seconds until the shown text changes; returns the time it took.
    float TimeToNextCharacter(float step = 0.01f) {
        const std::string before = mText->GetText();
        float elapsed = 0.0f;
        // The five-second cap ends the loop when the page is complete and nothing will change any
        // more.
        while (mText->GetText() == before && elapsed < 5.0f) {
            mTyper.UpdateSerif(step);
            elapsed += step;
        }
        return elapsed;
    }

    engine::UiText* mText = nullptr;
    SerifTyper mTyper;
};

TEST_F(SerifTyperTest, LineBreaksInARowPauseLongerEachTime) {
    // A character normally takes 0.05 s. One break before it leaves 0.25 s, two in a row 0.50 s.
    // The tolerance is one 0.01 s step and a little rounding.
    mTyper.SetSerif("A\n\nB");
    EXPECT_NEAR(TimeToNextCharacter(), 0.05f, 0.011f);  // "A"
    EXPECT_NEAR(TimeToNextCharacter(), 0.05f, 0.011f);  // first break
    EXPECT_NEAR(TimeToNextCharacter(), 0.25f, 0.011f);  // second break
    EXPECT_NEAR(TimeToNextCharacter(), 0.50f, 0.011f);  // "B"
    // Each \n in the source is shown as \r\n.
    EXPECT_EQ(mText->GetText(), "A\r\n\r\nB");
}

TEST_F(SerifTyperTest, VoiceSoundsOnEveryOtherCharacter) {
    mTyper.SetSerif("あいうえお");
    for (int i = 0; i < 5; ++i) {
        TimeToNextCharacter();
    }
    EXPECT_EQ(mText->GetText(), "あいうえお");
    // The first, third and fifth characters sound.
    EXPECT_EQ(Plays(SoundId::ID::SE_KING_VOICE), 3);
}

TEST_F(SerifTyperTest, TapShowsTheRestThenTurnsThePage) {
    mTyper.AddSerif("ＡＢＣＤ");
    mTyper.AddSerif("ＥＦ");
    mTyper.StartTyping();
    TimeToNextCharacter();
    mTyper.Tap();
    // The tap brings the other three characters in a single change.
    TimeToNextCharacter();
    EXPECT_EQ(mText->GetText(), "ＡＢＣＤ");
    EXPECT_EQ(Plays(SoundId::ID::SE_BUTTON), 1);
    // A full second without a tap: the finished page does not turn by itself.
    for (int i = 0; i < 20; ++i) {
        mTyper.UpdateSerif(0.05f);
    }
    EXPECT_EQ(mText->GetText(), "ＡＢＣＤ");
    mTyper.Tap();
    mTyper.UpdateSerif(0.01f);
    EXPECT_EQ(mText->GetText(), "");
    // Turning removes the page that was read, so the next one becomes the front of the list.
    EXPECT_EQ(mTyper.GetSerifList().size(), 1u);
    TimeToNextCharacter();
    EXPECT_EQ(mText->GetText(), "Ｅ");
}

TEST_F(SerifTyperTest, LastPageStaysAndTapsDoNothing) {
    mTyper.SetSerif("ＯＫ");
    for (int i = 0; i < 10; ++i) {
        mTyper.UpdateSerif(0.05f);
    }
    EXPECT_EQ(mText->GetText(), "ＯＫ");
    // False means that nothing is left to type.
    EXPECT_FALSE(mTyper.UpdateSerif(0.05f));
    mTyper.Tap();
    mTyper.UpdateSerif(0.05f);
    mTyper.Tap();
    mTyper.UpdateSerif(0.05f);
    EXPECT_EQ(mText->GetText(), "ＯＫ");
    // Taps do not remove the last page, so its text stays up.
    EXPECT_EQ(mTyper.GetSerifList().size(), 1u);
}

}  // namespace
