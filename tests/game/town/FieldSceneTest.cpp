/*
 * Drives the town's field scene from input to outcome: clicks, taps, swipes and keys go in, and
 * the ring of buildings, the information board, the sounds and the active scene are checked. Tests
 * that need progress write it into the saved and shared data before Enter, because the scene picks
 * its open buildings, records and start position as it opens. Input then turns the ring or leaves
 * for another scene, and a scene change shows after a further frame. New data opens three of the
 * eleven buildings; cleared dungeons open more.
 */
#include "game/town/FieldSceneManager.h"

#include <memory>
#include <vector>

#include "TownFixture.h"
#include "engine/UiRect.h"
#include "game/services/AdMobManager.h"
#include "game/services/HouseAdsProvider.h"
#include "game/town/Building.h"
#include "game/town/BuildingManager.h"

namespace {

class FieldSceneTest : public TownFixture {
protected:
    // Looked up at each call rather than kept, because some tests enter the scene more than once.
    FieldSceneManager* Field() { return FindComponent<FieldSceneManager>(); }
    BuildingManager* Ring() { return Field()->BUILDING_MANAGER; }
    BuildingId::ID Faced() { return Ring()->GetCurrentBuildingId(); }
    // Closed buildings stay in the list with their own active flag off, so the flag has to be
    // counted, not the list's size.
    int VisibleCount() {
        int count = 0;
        for (const Building* building : Ring()->GetAllBuildingList()) {
            count += building->GetSceneObject()->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }
    // Sets the flag as well as the record, because the flag decides how the record reads. With it,
    // the record is the level added to the dungeon's base (0 on the plain shows Lv5); without it,
    // the record is the deepest floor.
    void Clear(DungeonId::ID dungeon, int record) {
        Psd().SetClearDungeonFlg(dungeon, true);
        Psd().UpdateClearRecord(dungeon, record, true);
    }
    // A finger down on a widget's middle, moved sideways step by step, and lifted.
    void Drag(const std::string& from, const std::vector<float>& moves) {
        engine::Vec2 at = ScreenMiddleOf(from);
        mPlatform->PushPointerDown(at);
        for (float dx : moves) {
            // Moves add up: each is relative to the last position, so {-30, -21} ends 51 left of
            // the start.
            at.x += dx;
            mPlatform->PushPointerMove(at);
        }
        mPlatform->PushPointerUp(at);
        // No frame runs between down, moves and lift, so this one frame gets the whole gesture.
        Frames(1);
    }
    // Turns right until the building is faced.
    void TurnTo(BuildingId::ID id) {
        // Eleven turns go once round the full ring, so a building that can't be reached ends the
        // loop instead of hanging it. The 0.25 s frame outlasts the 0.2 s turn.
        for (int i = 0; i < 11 && Faced() != id; ++i) {
            Click("BtnRight");
            Frame(0.25f);
        }
        // A fatal assertion in a helper returns from the helper alone; the calling test carries on
        // after the failure.
        ASSERT_EQ(Faced(), id);
    }
};

TEST_F(FieldSceneTest, NewGameShowsCastleBlacksmithAndTutorialOnly) {
    Enter("FieldScene");
    EXPECT_EQ(VisibleCount(), 3);
    EXPECT_EQ(Faced(), BuildingId::ID::CASTLE);
    EXPECT_EQ(TextOf("TxtInfoName"), "ＣＡＳＴＬＥ");
    EXPECT_EQ(TextOf("BtnCenter"), "ＥＮＴＥＲ");
    // The castle is the left end while the ring is only partly open, so this turn is refused with
    // the NG sound.
    Click("BtnLeft");
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 1);
    EXPECT_EQ(Faced(), BuildingId::ID::CASTLE);
    Click("BtnRight");
    Frame(0.25f);
    EXPECT_EQ(TextOf("TxtInfoName"), "ＢＬＡＣＫＳＭＩＴＨ");
    Click("BtnRight");
    // The faced building changes at the click itself; no turning time has passed since.
    EXPECT_EQ(Faced(), BuildingId::ID::TUTORIAL);
    EXPECT_EQ(Plays(SoundId::ID::SE_STEP), 2);
    EXPECT_EQ(TextOf("TxtInfoRecord"), "ＮＥＷ！！");
    EXPECT_EQ(TextOf("TxtInfoLevel"), "Ｌｖ１");
    // An uncleared dungeon has no levels to choose from, so both level buttons are hidden.
    EXPECT_FALSE(IsShown("BtnLevelDown"));
    EXPECT_FALSE(IsShown("BtnLevelUp"));
    Click("BtnRight");
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 2);
}

TEST_F(FieldSceneTest, ArrowKeysTurnTheRingAndEnterGoesIn) {
    Enter("FieldScene");
    // Press and release go in together, then 0.25 s passes so that a turn is over before the next
    // key.
    const auto key = [this](engine::KeyCode k) {
        mPlatform->PushKey(k, true);
        mPlatform->PushKey(k, false);
        Frame(0.25f);
    };
    const auto opacity = [this](const char* name) {
        return Find(name)->GetComponent<engine::UiRect>()->mAlpha;
    };
    struct Step {
        engine::KeyCode mKey;
        BuildingId::ID mFaced;
        // The two flags tell which arrow should look dimmed after the press, that is, on which
        // side the ring ends.
        bool mLeftSpent;
        bool mRightSpent;
    };
    using K = engine::KeyCode;
    using B = BuildingId::ID;
    // Only the castle, the blacksmith and the tutorial are open; a turn past
    // either end is refused and its button looks spent.
    EXPECT_LT(opacity("BtnLeft"), 1.0f);
    EXPECT_EQ(opacity("BtnRight"), 1.0f);
    for (const Step& s :
         {Step{K::RIGHT, B::BLACKSMITH, false, false}, Step{K::RIGHT, B::TUTORIAL, false, true},
          Step{K::RIGHT, B::TUTORIAL, false, true}, Step{K::LEFT, B::BLACKSMITH, false, false},
          Step{K::LEFT, B::CASTLE, true, false}, Step{K::LEFT, B::CASTLE, true, false}}) {
        key(s.mKey);
        EXPECT_EQ(Faced(), s.mFaced);
        EXPECT_EQ(opacity("BtnLeft") < 1.0f, s.mLeftSpent);
        EXPECT_EQ(opacity("BtnRight") < 1.0f, s.mRightSpent);
    }
    // The third and sixth presses run past an end, which makes the two refusals.
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 2);
    EXPECT_EQ(mEngine->GetUi().GetFocusedButton(), nullptr);  // the keys never went to TITLE
    key(K::RIGHT);
    key(K::RETURN);  // shows the focus on ENTER
    EXPECT_EQ(mEngine->GetUi().GetFocusedButton()->GetSceneObject()->GetName(), "BtnCenter");
    // With the focus showing, this second press acts on the button. One turn right of the castle
    // is the blacksmith, so that is the scene entered.
    key(K::RETURN);
    EXPECT_EQ(ActiveScene(), "BlacksmithScene");
}

TEST_F(FieldSceneTest, RealTapsOnTheScreenTurnAndEnter) {
    Enter("FieldScene");
    TapOnScreen("BtnRight");
    EXPECT_EQ(Faced(), BuildingId::ID::BLACKSMITH);
    Frame(0.25f);
    TapOnScreen("BtnCenter");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "BlacksmithScene");
    // A tap in the new scene shows that input reaches the widgets after the change of scene.
    TapOnScreen("BtnWeapon");
    EXPECT_TRUE(IsShown("BsSelectPanel"));
}

struct SwipeCase {
    const char* mName;
    const char* mFrom;  // the widget the finger goes down on
    // Sideways steps, each from the last position; negative goes left.
    std::vector<float> mMoves;
    bool mReversed;  // the dungeon's swipe option
    // Checked only if the field is still the active scene.
    BuildingId::ID mFaced;
    // Counted by the step sound, so a turn there and back would show as 2 even though the same
    // building is faced.
    int mTurns;
    const char* mScene;
};

// A turn needs more than 50 of travel in total: -50 does nothing, while -30 then -21 makes -51 and
// turns left to the castle. One gesture gives one turn at most, so 80 then -200 goes right and
// stays there. A swipe that starts on a button cancels its press, but a short drag of 30 still
// counts as a press. The dungeon's reverse option has no effect here: -80 goes left with it on,
// too.
TEST_F(FieldSceneTest, ASidewaysSwipeTurnsTheRingAsTheArrowOnItsSideDoes) {
    using B = BuildingId::ID;
    const char* field = "FieldScene";
    // From the blacksmith either way is open: the castle is left (◀), the tutorial right (▶).
    const SwipeCase cases[] = {
        {"at the threshold", "SwipeGround", {-50.0f}, false, B::BLACKSMITH, 0, field},
        {"just past it leftwards", "SwipeGround", {-30.0f, -21.0f}, false, B::CASTLE, 1, field},
        {"just short rightwards", "SwipeGround", {49.0f}, false, B::BLACKSMITH, 0, field},
        {"just past it rightwards", "SwipeGround", {51.0f}, false, B::TUTORIAL, 1, field},
        {"a long drag turns once",
         "SwipeGround",
         {-60.0f, -60.0f, -60.0f},
         false,
         B::CASTLE,
         1,
         field},
        {"and never back", "SwipeGround", {80.0f, -200.0f}, false, B::TUTORIAL, 1, field},
        {"from the board", "InfoDetailBoard", {80.0f}, false, B::TUTORIAL, 1, field},
        {"a short drag on ENTER still enters",
         "BtnCenter",
         {30.0f},
         false,
         B::BLACKSMITH,
         0,
         "BlacksmithScene"},
        {"a swipe from ENTER does not enter", "BtnCenter", {-80.0f}, false, B::CASTLE, 1, field},
        {"a swipe from ▶ does not press it", "BtnRight", {-80.0f}, false, B::CASTLE, 1, field},
        {"a swipe from ◀ does not press it", "BtnLeft", {80.0f}, false, B::TUTORIAL, 1, field},
        {"the dungeon's reversed swipes", "SwipeGround", {-80.0f}, true, B::CASTLE, 1, field},
    };
    // Every few entries the field shows an advert, which would take the swipes.
    AdMobManager::Instance().SetProvider(std::make_unique<HouseAdsProvider>(false));
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.mName);
        Ssd().mInputReverseFlg = c.mReversed;
        // Set again for each case, since an earlier one may have ended at another building.
        Share().mFieldStartPosition = BuildingId::ID::BLACKSMITH;
        Frame(1.0f);  // a case's ENTER pressed just now guards its spot a while
        Enter("FieldScene");
        // Drops what earlier cases and the entry played, so the counts below belong to this drag.
        ClearSounds();
        Drag(c.mFrom, c.mMoves);
        // Drag's own frame handles the gesture; this one lets a scene change it asked for take
        // place.
        Frames(1);
        EXPECT_EQ(Plays(SoundId::ID::SE_STEP), c.mTurns);
        EXPECT_EQ(Plays(SoundId::ID::SE_NG), 0);
        EXPECT_EQ(ActiveScene(), c.mScene);
        // After ENTER the field is gone, and its manager can't be asked what it faces.
        if (ActiveScene() == field) {
            EXPECT_EQ(Faced(), c.mFaced);
            EXPECT_EQ(TextOf("TxtInfoName"), c.mFaced == B::CASTLE ? "ＣＡＳＴＬＥ"
                                             : c.mFaced == B::BLACKSMITH ? "ＢＬＡＣＫＳＭＩＴＨ"
                                                                         : "ＴＵＴＯＲＩＡＬ");
        }
    }
}

TEST_F(FieldSceneTest, ASwipePastTheRingsEndIsRefusedAsItsArrowIs) {
    Enter("FieldScene");
    // A new game starts at the castle, the left end, so the refusal sounds and no step does.
    Drag("SwipeGround", {-80.0f});
    EXPECT_EQ(Faced(), BuildingId::ID::CASTLE);
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), 1);
    EXPECT_EQ(Plays(SoundId::ID::SE_STEP), 0);
}

TEST_F(FieldSceneTest, NothingTurnsUnderAnAdvertOverTheField) {
    Enter("FieldScene");
    AdMobManager& ads = AdMobManager::Instance();
    ads.SetProvider(std::make_unique<HouseAdsProvider>(true));
    ads.LoadInterstitial(0);
    // Fatal on purpose: with no advert up, the checks below would say nothing about it.
    ASSERT_TRUE(ads.ShowInterstitial());
    Frames(1);
    // From the castle a swipe of 80 to the right would otherwise turn to the blacksmith, wherever
    // it begins.
    for (const char* from : {"SwipeGround", "BtnRight", "BtnCenter"}) {
        Drag(from, {80.0f});
    }
    EXPECT_EQ(Faced(), BuildingId::ID::CASTLE);
    EXPECT_EQ(Plays(SoundId::ID::SE_STEP), 0);
    EXPECT_EQ(ActiveScene(), "FieldScene");
}

TEST_F(FieldSceneTest, TurningAnimatesTheRingOverAFifthOfASecond) {
    Enter("FieldScene");
    Click("BtnRight");
    // The count starts at minus ROTATION_TIME and climbs to zero, where the turn is over.
    EXPECT_FLOAT_EQ(Ring()->GetRotationCount(), -BuildingManager::ROTATION_TIME);
    // Half the turn time has passed, so the group still lags by half a building's interval.
    Frame(0.1f);
    EXPECT_NEAR(Ring()->BUILDING_GROUP->GetLocalEulerAngles().y,
                -0.5f * Ring()->GetDegreeInterval(), 1e-3f);
    // The total is now 0.25 s, past the end of the turn; the count stops at zero and does not run
    // on above it.
    Frame(0.15f);
    EXPECT_FLOAT_EQ(Ring()->GetRotationCount(), 0.0f);
    EXPECT_FLOAT_EQ(Ring()->BUILDING_GROUP->GetLocalEulerAngles().y, 0.0f);
    // At rest the turn is held by the manager's own object, with the group back at 0. The step is
    // 360 / 11, about 32.7 degrees, though just three buildings are open: closed ones keep their
    // places.
    EXPECT_NEAR(Ring()->GetSceneObject()->GetLocalEulerAngles().y, 360.0f / 11.0f, 1e-3f);
}

TEST_F(FieldSceneTest, ARecordWithoutClearanceShowsTheDeepestFloor) {
    Clear(DungeonId::ID::TUTORIAL, 0);
    // A record without the clear flag: 3 is read as floor B3. The cleared tutorial above is what
    // opens the plain and makes four visible buildings.
    Psd().UpdateClearRecord(DungeonId::ID::PLAIN, 3, true);
    Share().mFieldStartPosition = BuildingId::ID::PLAIN;
    Enter("FieldScene");
    EXPECT_EQ(Faced(), BuildingId::ID::PLAIN);
    EXPECT_EQ(TextOf("TxtInfoRecord"), "ＲＥＣＯＲＤ：Ｂ３");
    EXPECT_EQ(VisibleCount(), 4);
    Global::Instance().SetEnglishFlg(false);
    // Fills the board again, now in the language just chosen.
    Field()->UpdateBuildingInfoPanel(BuildingId::ID::PLAIN, true);
    EXPECT_EQ(TextOf("TxtInfoRecord"), "最高到達：地下３階");
}

TEST_F(FieldSceneTest, ClearingThePlainUnlocksTheForestAndItsLevels) {
    Clear(DungeonId::ID::TUTORIAL, 0);
    Clear(DungeonId::ID::PLAIN, 0);
    // The plain's base is Lv5, so a highest cleared level of 15 allows 15 - 5 = 10 added levels.
    // With 0 added already cleared, the scene offers the next one, 1, shown as Lv6.
    Psd().mMaxClearFloorLevel = 15;
    Share().mFieldStartPosition = BuildingId::ID::PLAIN;
    Enter("FieldScene");
    EXPECT_EQ(VisibleCount(), 5);
    EXPECT_EQ(TextOf("TxtInfoRecord"), "Ｌｖ５ＣＬＥＡＲ");
    EXPECT_EQ(Field()->GetAddLevel(), 1);
    EXPECT_EQ(TextOf("TxtInfoLevel"), "Ｌｖ６");
    EXPECT_EQ(Field()->GetMaxAddLevel(), 10);
    EXPECT_TRUE(IsShown("BtnLevelDown"));
    EXPECT_TRUE(IsShown("BtnLevelUp"));
    // Nine clicks take the added level from 1 to its limit of 10, shown as 5 + 10 = 15.
    for (int i = 0; i < 9; ++i) {
        Click("BtnLevelUp");
    }
    EXPECT_EQ(TextOf("TxtInfoLevel"), "Ｌｖ１５");
    EXPECT_FALSE(IsShown("BtnLevelUp"));
    const int ng = Plays(SoundId::ID::SE_NG);
    // The button is hidden at the limit, so the handler is called directly to show that it refuses
    // by itself.
    Field()->TapLevelUpButton();
    EXPECT_EQ(Plays(SoundId::ID::SE_NG), ng + 1);
    EXPECT_EQ(Field()->GetAddLevel(), 10);
    // One step down from 10, so the dive must start with 9 added.
    Click("BtnLevelDown");
    Click("BtnCenter");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MazeScene");
    EXPECT_EQ(Psd().GetDungeonId(), DungeonId::ID::PLAIN);
    EXPECT_EQ(Psd().mDungeonAddLevel, 9);
}

TEST_F(FieldSceneTest, TheTutorialNeverOffersLevels) {
    Clear(DungeonId::ID::TUTORIAL, 0);
    // Far above the tutorial's Lv1, so the zero below comes from the tutorial itself and not from
    // a low limit.
    Psd().mMaxClearFloorLevel = 40;
    Share().mFieldStartPosition = BuildingId::ID::TUTORIAL;
    Enter("FieldScene");
    EXPECT_EQ(TextOf("TxtInfoRecord"), "Ｌｖ１ＣＬＥＡＲ");
    EXPECT_EQ(Field()->GetMaxAddLevel(), 0);
    EXPECT_FALSE(IsShown("BtnLevelDown"));
    EXPECT_FALSE(IsShown("BtnLevelUp"));
}

TEST_F(FieldSceneTest, AHiddenStartBuildingFallsBackToTheCastle) {
    // The volcano is still closed in a new game. The fallback must also correct the shared start
    // position, not just the ring.
    Share().mFieldStartPosition = BuildingId::ID::VOLCANO;
    Enter("FieldScene");
    EXPECT_EQ(Faced(), BuildingId::ID::CASTLE);
    EXPECT_EQ(Share().mFieldStartPosition, BuildingId::ID::CASTLE);
}

TEST_F(FieldSceneTest, ArrivingClosesTheDiveAndSavesProgress) {
    // Stands for a dive left halfway with 3 HP. Entering the field has to clear the dungeon id,
    // refill the HP and write the save file.
    Psd().ChangeDungeonId(DungeonId::ID::CAVE, 0);
    Psd().mStatusHpNow = 3;
    Enter("FieldScene");
    EXPECT_EQ(Psd().GetDungeonId(), DungeonId::ID::ZERO);
    EXPECT_EQ(Psd().mStatusHpNow, Psd().mStatusHpMax);
    EXPECT_TRUE(FileExists("gnpsd.bytes"));
}

TEST_F(FieldSceneTest, CenterButtonEntersCastleAndBlacksmith) {
    // A different reason is put in first, so that ENTER can only come from the click. It is
    // checked before the next frame, while the scene change is still pending.
    Share().mGoCastleReason = ShareData::GO_CASTLE_REASON::DEATH;
    Enter("FieldScene");
    Click("BtnCenter");
    EXPECT_EQ(Share().mGoCastleReason, ShareData::GO_CASTLE_REASON::ENTER);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "CastleScene");
    Enter("FieldScene");
    TurnTo(BuildingId::ID::BLACKSMITH);
    Click("BtnCenter");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "BlacksmithScene");
    Enter("FieldScene");
    Click("BtnGoTitle");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "TitleScene");
}

TEST_F(FieldSceneTest, ClearingThePalaceRevealsTheEndlessDungeon) {
    for (DungeonId::ID d : {DungeonId::ID::TUTORIAL, DungeonId::ID::PLAIN, DungeonId::ID::FOREST,
                            DungeonId::ID::CAVE, DungeonId::ID::WATERWAY, DungeonId::ID::TEMPLE,
                            DungeonId::ID::VOLCANO, DungeonId::ID::LUCIFER_PALACE}) {
        Clear(d, 0);
    }
    Enter("FieldScene");
    // Eight dungeons, the castle, the blacksmith and the endless dungeon make up the full ring.
    EXPECT_EQ(VisibleCount(), 11);
    // With no closed building left there is no end to stop at: left of the castle now wraps round
    // to the endless dungeon.
    Click("BtnLeft");
    EXPECT_EQ(Faced(), BuildingId::ID::ENDLESS);
}

}  // namespace

// Left and Right turn the ring, so the level buttons are reached up and down.
TEST_F(FieldSceneTest, TheLevelButtonsAreReachedByUpAndDownWhileTheArrowsTurn) {
    Clear(DungeonId::ID::TUTORIAL, 0);
    Clear(DungeonId::ID::PLAIN, 0);
    Psd().mMaxClearFloorLevel = 15;
    Share().mFieldStartPosition = BuildingId::ID::PLAIN;
    Enter("FieldScene");
    const auto keys = [this](std::initializer_list<engine::KeyCode> presses) {
        for (engine::KeyCode k : presses) {
            mPlatform->PushKey(k, true);
            mPlatform->PushKey(k, false);
            Frame(0.25f);
        }
    };
    using K = engine::KeyCode;
    // The starting value for the moves below: the first ▶ press makes it 2, and the two ◀ presses
    // bring it to 0.
    ASSERT_EQ(Field()->GetAddLevel(), 1);
    keys({K::RETURN, K::UP, K::UP, K::RETURN});  // ENTER, then up to the board's ▶
    EXPECT_EQ(Field()->GetAddLevel(), 2);
    keys({K::DOWN, K::DOWN, K::DOWN, K::UP, K::UP, K::RETURN, K::RETURN});  // by TITLE to ◀
    EXPECT_EQ(Field()->GetAddLevel(), 0);
    // Up and Down moved the focus alone; the ring still faces the plain.
    EXPECT_EQ(Faced(), BuildingId::ID::PLAIN);
}
