/*
 * Fills in SDL events by hand, passes them through SdlEventTranslator and checks the engine events
 * that come out. Each Send returns only what its own event produced, and an empty list means that
 * the event was dropped. The translator remembers a held finger or mouse button from one Send to
 * the next, so the order of calls within a test matters. Each test has a new translator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/sdl/SdlEventTranslator.h"

using engine::KeyCode;
using engine::PlatformEvent;
using engine::SdlEventTranslator;
using Type = engine::PlatformEvent::Type;

namespace {

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // A HiDPI window: 540 x 960 points over 1080 x 1920 pixels.
    void SetUp() override { mTranslator.SetScreen({540, 960}, {1080, 1920}); }

    std::vector<PlatformEvent> Send(const SDL_Event& e) {
        std::vector<PlatformEvent> out;
        mTranslator.Translate(e, out);
        return out;
    }

    // Motion and button events are different members of SDL's union, so the fields have to be
    // written to the one that matches the type. The value of `which` names the source: 0 stands
    // for an ordinary mouse here, SDL_TOUCH_MOUSEID for a copy of a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }

    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's, which are in
    // points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y,
                            SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // A repeat other than 0 marks a key press that the system repeats while the key is held.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    SdlEventTranslator mTranslator;
};

TEST_F(SdlEventTranslatorTest, MouseIsThePointerInDrawablePixels) {
    auto down = Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].mType, Type::POINTER_DOWN);
    // There are 1080 / 540 = 2 pixels to a point, so (100, 200) becomes (200, 400).
    EXPECT_EQ(down[0].mPosition, (engine::Vec2{200, 400}));
    auto move = Send(Mouse(SDL_MOUSEMOTION, 110, 210));
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].mType, Type::POINTER_MOVE);
    EXPECT_EQ(move[0].mPosition, (engine::Vec2{220, 420}));
    auto up = Send(Mouse(SDL_MOUSEBUTTONUP, 110, 210));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].mType, Type::POINTER_UP);
}

TEST_F(SdlEventTranslatorTest, FirstFingerIsThePointerAndSyntheticEventsAreDropped) {
    auto down = Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].mType, Type::POINTER_DOWN);
    // Fractions are scaled by the pixel size: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
    EXPECT_EQ(down[0].mPosition, (engine::Vec2{540, 480}));
    // SDL's mouse copy of the touch, a second finger and its moves are ignored.
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)).empty());
    EXPECT_TRUE(Send(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)).empty());
    auto move = Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].mType, Type::POINTER_MOVE);
    auto up = Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].mType, Type::POINTER_UP);
    // Finger 8 never became the pointer, so lifting it must not release the pointer a second time.
    EXPECT_TRUE(Send(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f)).empty());
}

TEST_F(SdlEventTranslatorTest, TouchesMadeFromTheMouseAreDropped) {
    EXPECT_EQ(Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10)).size(), 1u);
    // SDL_MOUSE_TOUCHID marks a touch that SDL made from the mouse; letting it through would press
    // twice for one click.
    EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)).empty());
    EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)).empty());  // mouse still held
}

TEST_F(SdlEventTranslatorTest, KeysMapToTheEngineKeys) {
    struct Case {
        SDL_Keycode mSdl;
        KeyCode mKey;
    };
    // The Android back button and the Escape key both arrive as ESCAPE, so the game handles them
    // in one place.
    for (const Case& c :
         {Case{SDLK_ESCAPE, KeyCode::ESCAPE}, Case{SDLK_AC_BACK, KeyCode::ESCAPE},
          Case{SDLK_LEFT, KeyCode::LEFT}, Case{SDLK_a, KeyCode::A}, Case{SDLK_s, KeyCode::S},
          Case{SDLK_SPACE, KeyCode::SPACE}, Case{SDLK_RETURN, KeyCode::RETURN},
          Case{SDLK_BACKSPACE, KeyCode::BACKSPACE}, Case{SDLK_F12, KeyCode::F12},
          Case{SDLK_p, KeyCode::P}, Case{SDLK_m, KeyCode::M}}) {
        auto down = Send(Key(SDL_KEYDOWN, c.mSdl));
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].mType, Type::KEY_DOWN);
        EXPECT_EQ(down[0].mKey, c.mKey);
        auto up = Send(Key(SDL_KEYUP, c.mSdl));
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].mType, Type::KEY_UP);
    }
    // A key without a counterpart in the engine gives no event at all, not one with an unknown
    // key.
    EXPECT_TRUE(Send(Key(SDL_KEYDOWN, SDLK_q)).empty());
    EXPECT_TRUE(Send(Key(SDL_KEYDOWN, SDLK_LEFT, 1)).empty());  // auto-repeat
}

TEST_F(SdlEventTranslatorTest, WindowStateBecomesPauseResumeAndQuit) {
    struct Case {
        Uint8 mEvent;
        Type mType;
    };
    // Each event is translated on its own: losing focus after being minimized gives a second PAUSE
    // with no RESUME between. Whoever receives them has to accept repeats.
    for (const Case& c : {Case{SDL_WINDOWEVENT_MINIMIZED, Type::PAUSE},
                          Case{SDL_WINDOWEVENT_FOCUS_LOST, Type::PAUSE},
                          Case{SDL_WINDOWEVENT_RESTORED, Type::RESUME},
                          Case{SDL_WINDOWEVENT_FOCUS_GAINED, Type::RESUME}}) {
        auto out = Send(Window(c.mEvent));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].mType, c.mType);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto out = Send(quit);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].mType, Type::QUIT);
}

TEST_F(SdlEventTranslatorTest, TextAndCompositionCarryTheirUtf8) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text buffer holds 32 bytes. These two characters take six in UTF-8 and one for the
    // ending zero.
    std::strcpy(text.text.text, "勇者");
    auto committed = Send(text);
    ASSERT_EQ(committed.size(), 1u);
    EXPECT_EQ(committed[0].mType, Type::TEXT);
    EXPECT_EQ(committed[0].mText, "勇者");
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::strcpy(edit.edit.text, "ゆう");
    auto editing = Send(edit);
    ASSERT_EQ(editing.size(), 1u);
    // Text still being composed has its own type, so it can be shown without being taken as
    // entered.
    EXPECT_EQ(editing[0].mType, Type::TEXT_EDITING);
    EXPECT_EQ(editing[0].mText, "ゆう");
}

}  // namespace
