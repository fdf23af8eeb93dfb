/*
 * Exercises the pause in a live dungeon: by the P key, by a tap, and by the window losing the
 * focus. The tests push platform events, run frames so the engine takes them in, and compare
 * snapshots of the monsters, the engine clock and the audio state. Two causes can hold the game,
 * the player's pause and the window's, and the tests check that the end of the second does not
 * lift the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MazeSceneFixture.h"
#include "engine/UiText.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/ui/PauseOverlay.h"

namespace {

// Every monster's cell, facing and turn timer: what changes while time runs.
struct MonsterState {
    int mX;
    int mZ;
    DirectionId::ID mDir;
    float mWait;
    // The float timer is compared exactly on purpose: even one frame of running time must show as
    // a difference.
    bool operator==(const MonsterState&) const = default;
};

class PauseTest : public MazeSceneFixture {
protected:
    // The states keep the order of the manager's list, so a change in the number or order of
    // monsters also makes two snapshots unequal.
    std::vector<MonsterState> Monsters() const {
        std::vector<MonsterState> states;
        for (const Monster* m : Room().GetMonsterManager()->GetEnableMonsterList()) {
            const GridPositionData& pos = m->GetGridPosition();
            states.push_back({pos.mPosX, pos.mPosZ, pos.mDirection, m->GetTurnWaitCount()});
        }
        return states;
    }
    // Looks only at the root objects themselves, not at their children, and gives null when none
    // carries the overlay.
    PauseOverlay* Overlay() const {
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (auto* overlay = root->GetComponent<PauseOverlay>()) {
                return overlay;
            }
        }
        return nullptr;
    }
    bool AudioHeld() const { return mPlatform->GetRecordingAudio().IsPaused(); }
};

}  // namespace

TEST_F(PauseTest, LosingTheWindowMidDiveStopsGameTimeUntilThePlayerGoesOn) {
    EnterMaze();
    // Two empty snapshots would compare equal and prove nothing.
    ASSERT_FALSE(Monsters().empty());
    const float meter = mManager->GetTimeMeter();
    const double time = mEngine->GetTime().mTime;
    mPlatform->PushPause(true);
    // The pause is only queued until a frame runs. The meter and the clock were read before it, so
    // the exact comparisons below also require that this frame adds no time.
    Frames(1);
    const std::vector<MonsterState> held = Monsters();
    Seconds(20.0f);
    EXPECT_EQ(Monsters(), held);
    EXPECT_EQ(mManager->GetTimeMeter(), meter);
    EXPECT_EQ(mEngine->GetTime().mTime, time);
    EXPECT_TRUE(AudioHeld());
    // The player's pause is on, so the fight waits for him when the window comes back.
    EXPECT_TRUE(Overlay()->IsPaused());
    EXPECT_TRUE(Overlay()->SHADE->IsActiveInHierarchy());

    mPlatform->PushPause(false);
    // The window is back, yet the game has to stay held until the player himself presses P.
    Seconds(5.0f);
    EXPECT_TRUE(mEngine->IsTimeStopped());
    EXPECT_TRUE(AudioHeld());
    EXPECT_EQ(Monsters(), held);
    EXPECT_EQ(mEngine->GetTime().mTime, time);

    Key(engine::KeyCode::P);
    Seconds(5.0f);
    EXPECT_FALSE(AudioHeld());
    EXPECT_NE(Monsters(), held);
    // Five seconds were played; the bound of four leaves a margin for the frames around the key
    // press.
    EXPECT_GT(mEngine->GetTime().mTime, time + 4.0);
}

TEST_F(PauseTest, ThePauseKeyShowsTheOverlayInBothLanguagesAndTheKeyOrATapEndsIt) {
    for (bool english : {true, false}) {
        SetEnglish(english);
        EnterMaze();
        PauseOverlay* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->SHADE->IsActiveInHierarchy());

        Key(engine::KeyCode::P);
        EXPECT_TRUE(overlay->SHADE->IsActiveInHierarchy());
        EXPECT_TRUE(mEngine->IsTimeStopped());
        EXPECT_TRUE(AudioHeld());
        EXPECT_EQ(overlay->TXT_PAUSE->GetText(), english ? "ＰＡＵＳＥ" : "ポーズ");
        // Taken after Key() has run its two frames, so the pause is already in force.
        const std::vector<MonsterState> held = Monsters();
        const GridPositionData hero = Hero().GetGridPosition();
        // The game's own keys do nothing while paused.
        Key(engine::KeyCode::LEFT);
        Key(engine::KeyCode::UP);
        Seconds(10.0f);
        EXPECT_EQ(Monsters(), held);
        EXPECT_EQ(Hero().GetGridPosition().mDirection, hero.mDirection);

        Key(engine::KeyCode::P);
        EXPECT_FALSE(overlay->SHADE->IsActiveInHierarchy());
        EXPECT_FALSE(mEngine->IsTimeStopped());
        EXPECT_FALSE(AudioHeld());

        // A tap anywhere goes on, and reaches nothing behind the shade.
        Key(engine::KeyCode::P);
        mPlatform->PushPointerDown(VIEW_POINT);
        mPlatform->PushPointerUp(VIEW_POINT);
        Frames(1);
        EXPECT_FALSE(mEngine->IsTimeStopped());
        // On the running game a tap at this point is a step forward. Half a second gives such a
        // step time to show, had the tap got through to the view.
        Frames(30);
        EXPECT_EQ(Hero().GetGridPosition().mPosX, hero.mPosX);
        EXPECT_EQ(Hero().GetGridPosition().mPosZ, hero.mPosZ);
    }
}

// The two holds overlap here: the player's pause begins before the window's and must outlast it.
TEST_F(PauseTest, TheWindowComingBackKeepsThePlayersOwnPause) {
    EnterMaze();
    Key(engine::KeyCode::P);
    mPlatform->PushPause(true);
    Frames(2);
    mPlatform->PushPause(false);
    Frames(2);
    EXPECT_TRUE(mEngine->IsTimeStopped());
    EXPECT_TRUE(AudioHeld());
    Key(engine::KeyCode::P);
    EXPECT_FALSE(mEngine->IsTimeStopped());
}

// The window system lifts the held keys as the window loses the focus.
TEST_F(PauseTest, LosingTheWindowMidChargeLetsNoBlowGo) {
    // The first round releases the key with the window still in focus and must cost stamina. It
    // shows that the unchanged stamina of the second round comes from the lost focus and not from
    // a charge that never worked.
    for (bool focusLost : {false, true}) {
        EnterMaze();
        ClearMonsters();
        ASSERT_TRUE(FaceFreeCell());
        const int stamina = Save().mStatusStaminaNow;
        mPlatform->PushKey(engine::KeyCode::SPACE, true);
        Seconds(1.0f);
        ASSERT_TRUE(Hero().IsCharged());
        // The release and the loss of focus are queued before the same frame, so the game meets
        // both at once and must not take the release for the player's.
        mPlatform->PushKey(engine::KeyCode::SPACE, false);
        if (focusLost) {
            mPlatform->PushPause(true);
        }
        Frames(1);
        mPlatform->PushPause(false);
        Seconds(1.0f);
        EXPECT_FALSE(Hero().IsCharging());
        if (focusLost) {
            EXPECT_EQ(Save().mStatusStaminaNow, stamina) << "no charged blow";
        } else {
            EXPECT_LT(Save().mStatusStaminaNow, stamina) << "the player's own release";
        }
    }
}
