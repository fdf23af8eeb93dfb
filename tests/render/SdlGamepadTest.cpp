/*
 * Drives the game through SDL's controller input with virtual pads and checks what arrives as
 * keys, from single presses up to a whole playthrough. The fixture opens a small window, then
 * attaches one pad. A test changes the pad's state, runs at least one frame so the engine can take
 * the change in, and only then reads the keys or the count of open pads.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include "../game/KeyPlay.h"
#include "RenderFixture.h"
#include "TestPaths.h"
#include "engine/Random.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"

namespace {

using engine::KeyCode;

// A gamepad SDL makes up: plugged in, pressed and pulled out by the test, seen
// by the game through the same controller API as a real one.
class VirtualPad {
public:
    VirtualPad() {
        mIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        // SDL returns a negative index when it cannot attach; mJoystick then stays null, which is
        // what IsPlugged reports.
        if (mIndex >= 0) {
            mJoystick = SDL_JoystickOpen(mIndex);
        }
    }
    ~VirtualPad() { Unplug(); }
    bool IsPlugged() const { return mJoystick != nullptr; }
    // Can run twice: the null check leaves the destructor nothing to do after a test has pulled
    // the pad out. The handle is closed before its device is detached.
    void Unplug() {
        if (mJoystick != nullptr) {
            SDL_JoystickClose(mJoystick);
            mJoystick = nullptr;
            SDL_JoystickDetachVirtual(mIndex);
        }
    }
    // Needs a plugged pad. SDL reports the new state at its next joystick update, so a test has to
    // run a frame to see it.
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(mJoystick, button, down ? 1 : 0);
    }
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(mJoystick, axis, value);
    }

private:
    int mIndex = -1;
    SDL_Joystick* mJoystick = nullptr;
};

// The pad's control for each key the player presses.
SDL_GameControllerButton ButtonFor(KeyCode key) {
    // A key not listed here, such as M, fails the test and gives SDL_CONTROLLER_BUTTON_INVALID.
    constexpr std::array<std::pair<KeyCode, SDL_GameControllerButton>, 8> kPad{{
        {KeyCode::UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {KeyCode::DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {KeyCode::LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {KeyCode::RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {KeyCode::SPACE, SDL_CONTROLLER_BUTTON_A},
        {KeyCode::ESCAPE, SDL_CONTROLLER_BUTTON_B},
        {KeyCode::P, SDL_CONTROLLER_BUTTON_START},
        {KeyCode::TAB, SDL_CONTROLLER_BUTTON_Y},
    }};
    for (const auto& [k, b] : kPad) {
        if (k == key) {
            return b;
        }
    }
    ADD_FAILURE() << "no gamepad control for key " << static_cast<int>(key);
    return SDL_CONTROLLER_BUTTON_INVALID;
}

class SdlGamepadTest : public RenderFixture {
protected:
    // SDL falls back to environment variables for its hints, so this one is set before Open. A
    // skip in here keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        // The off-screen window never has the focus SDL wants for pad input.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        // Small: the dive draws a few thousand frames.
        Open(180, 320);
        if (mEngine == nullptr) {
            return;
        }
        mPad = std::make_unique<VirtualPad>();
        if (!mPad->IsPlugged()) {
            GTEST_SKIP() << "SDL cannot attach a virtual gamepad here";
        }
    }
    void TearDown() override {
        // Closing the joystick needs SDL still running, so the pad goes first. When SetUp returned
        // early mPad is null and this does nothing.
        mPad.reset();
        RenderFixture::TearDown();
    }
    const engine::Input& Keys() const { return mEngine->GetInput(); }
    const engine::SdlGamepads& Pads() const { return mPlatform->GetGamepads(); }

    std::unique_ptr<VirtualPad> mPad;
};

}  // namespace

TEST_F(SdlGamepadTest, APluggedPadPressesKeysAndLetsGoWhenPulledOut) {
    mEngine->GetScenes().Register("Empty", [] {});
    ASSERT_TRUE(mEngine->StartScene("Empty"));
    Frames(2);
    EXPECT_EQ(Pads().GetOpenCount(), 1u);
    const struct {
        SDL_GameControllerButton mButton;
        KeyCode mKey;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, KeyCode::SPACE},
                 {SDL_CONTROLLER_BUTTON_B, KeyCode::ESCAPE},
                 {SDL_CONTROLLER_BUTTON_START, KeyCode::P},
                 {SDL_CONTROLLER_BUTTON_Y, KeyCode::TAB},
                 {SDL_CONTROLLER_BUTTON_X, KeyCode::M},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LEFT},
                 {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::RIGHT}};
    for (const auto& c : cases) {
        mPad->SetButton(c.mButton, true);
        Frames(1);
        EXPECT_TRUE(Keys().GetKeyDown(c.mKey)) << static_cast<int>(c.mButton);
        mPad->SetButton(c.mButton, false);
        Frames(1);
        EXPECT_FALSE(Keys().GetKey(c.mKey)) << static_cast<int>(c.mButton);
    }
    // The stick presses an arrow past half way and lets go near the middle.
    mPad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    Frames(1);
    EXPECT_TRUE(Keys().GetKey(KeyCode::UP));
    // -30000 is about 92% of the axis range and presses UP; -12000 is about 37%, under half, yet
    // the key must stay held. With a single threshold at half, a stick resting near it would
    // flicker.
    mPad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -12000);
    Frames(1);
    EXPECT_TRUE(Keys().GetKey(KeyCode::UP));
    mPad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Frames(1);
    EXPECT_FALSE(Keys().GetKey(KeyCode::UP));

    mPad->Unplug();
    Frames(2);
    EXPECT_EQ(Pads().GetOpenCount(), 0u);
    mPad = std::make_unique<VirtualPad>();
    Frames(2);
    EXPECT_EQ(Pads().GetOpenCount(), 1u);
}

TEST_F(SdlGamepadTest, APadPluggedInWhileTheAudioOpensOpensOnceTheAudioHasOpened) {
    mEngine->GetScenes().Register("Empty", [] {});
    ASSERT_TRUE(mEngine->StartScene("Empty"));
    Frames(1);  // the audio starts opening after the first frame
    auto& audio = dynamic_cast<engine::SdlAudioDevice&>(mPlatform->GetAudio());
    // Joins mPad, hence the two open pads below. As a local it is detached when the test body
    // ends, before TearDown.
    VirtualPad second;
    ASSERT_TRUE(second.IsPlugged());
    Frames(1);
    EXPECT_EQ(Pads().GetOpenCount(), 2u);
    EXPECT_TRUE(audio.IsOpen()) << "the pad opened beside the audio's opening thread";
}

TEST_F(SdlGamepadTest, ATownVisitAndAWholeDiveByGamepadAlone) {
    mEngine->GetResources().SetSearchFolders({TestAssetDir()});
    engine::Random::InitState(4242);
    // Dropping the old instance first gives this test fresh save data. `save` refers into the new
    // instance, so it is taken after this.
    Global::DestroyInstance();
    GameScenes::RegisterAll(mEngine->GetScenes());
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mChallengeNum = 3;
    save.mMoney = 5000;
    save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 60, 0);
    save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 60, 0);
    save.mStatusHpMax = save.mStatusHpNow = 2000;
    save.mStatusStaminaMax = save.mStatusStaminaNow = 5000;
    ASSERT_TRUE(mEngine->StartScene("TitleScene"));
    Frames(2);
    // KeyPlay speaks in keys: the first callback turns each into a pad button, so play goes
    // through SDL, and the second runs the frames.
    KeyPlay play(
        *mEngine, [this](KeyCode key, bool down) { mPad->SetButton(ButtonFor(key), down); },
        [this](int n) { Frames(n); });
    // Gives the change of scene up to 120 frames, stopping as soon as it happens, then runs 30
    // more before the next press.
    const auto waitFor = [&](const char* scene) {
        for (int i = 0; i < 120 && play.Scene() != scene; ++i) {
            Frames(1);
        }
        ASSERT_EQ(play.Scene(), scene);
        Frames(30);
    };
    // Presses ESCAPE up to 20 times, 30 frames apart, as one press may not leave the scene;
    // presses nothing when already there.
    const auto backTo = [&](const char* scene) {
        for (int i = 0; i < 20 && play.Scene() != scene; ++i) {
            play.Press(KeyCode::ESCAPE);
            Frames(30);
        }
        waitFor(scene);
    };

    play.Press(KeyCode::SPACE);
    play.Press(KeyCode::SPACE);
    waitFor("FieldScene");
    ASSERT_TRUE(play.PressButton("BtnCenter"));  // the castle faces the hero
    waitFor("CastleScene");
    // A copy, since the upgrade changes the field `save` refers to.
    const int hpMax = save.mStatusHpMax;
    ASSERT_TRUE(play.PressButton("BtnUpgradeHp"));
    Frames(10);
    EXPECT_GT(save.mStatusHpMax, hpMax);
    backTo("FieldScene");
    play.DismissAds();
    play.Press(KeyCode::RIGHT);  // the blacksmith is next
    Frames(40);
    ASSERT_TRUE(play.PressButton("BtnCenter"));
    waitFor("BlacksmithScene");
    ASSERT_TRUE(play.PressButton("BtnWeapon"));
    backTo("FieldScene");

    play.DismissAds();
    play.Press(KeyCode::RIGHT);  // and then the tutorial
    Frames(40);
    ASSERT_TRUE(play.PressButton("BtnCenter"));
    waitFor("MazeScene");
    ASSERT_TRUE(play.PlayDive(6000)) << "stuck on floor " << save.mDungeonFloorNum;
    EXPECT_EQ(play.Scene(), "CastleScene");
    EXPECT_GE(play.mFloorsSeen, 5);
    EXPECT_TRUE(save.CheckClearDungeonFlg(DungeonId::ID::TUTORIAL));
}
