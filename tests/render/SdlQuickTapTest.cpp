#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiPointerArea.h"
#include "engine/UiRect.h"

namespace {

using engine::SceneObject;

// A press and its release that reach the game in the same frame, as a quick
// click (xdotool's `click`) or a short tap on a slow frame do.
struct QuickTap {
    const char* mName;
    bool mFinger;
    float mX;      // where it goes down, as a fraction of the width
    float mSwipe;  // how far right it is let go, as a fraction of the width
    int mClicks;   // on the button, the left half of the screen
    int mAreaUps;  // on the swipe area, the right half
};

class SdlQuickTapTest : public RenderFixture, public ::testing::WithParamInterface<QuickTap> {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (mEngine == nullptr) {
            return;
        }
        mEngine->GetScenes().Register("Taps", [] {});
        ASSERT_TRUE(mEngine->StartScene("Taps"));
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::UiCanvas>();
        canvas->AddComponent<engine::UiRect>()->SetStretch();
        Half(canvas, "Button", 0.0f)->AddComponent<engine::UiButton>()->mOnClick = [this] {
            ++mClicks;
        };
        auto* area = Half(canvas, "Area", 0.5f)->AddComponent<engine::UiPointerArea>();
        area->mOnDown = [this](const engine::UiPointerEvent&) { ++mAreaDowns; };
        area->mOnDrag = [this](const engine::UiPointerEvent& e) { mDragged += e.mDelta.x; };
        area->mOnUp = [this](const engine::UiPointerEvent&) { ++mAreaUps; };
        Frames(2);
    }

    // A hit target over one half of the screen, from `left` (a fraction).
    static SceneObject* Half(SceneObject* canvas, const char* name, float left) {
        SceneObject* o = SceneObject::Create(name, canvas);
        auto* rect = o->AddComponent<engine::UiRect>();
        rect->SetStretch();
        rect->mAnchorMin = {left, 0.0f};
        rect->mAnchorMax = {left + 0.5f, 1.0f};
        o->AddComponent<engine::UiImage>();
        return o;
    }

    // Through SDL's own queue, as the window system would deliver them.
    static void Push(const SDL_Event& event) {
        ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1);
    }

    static void Mouse(Uint32 type, float x, float y) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<Sint32>(x * static_cast<float>(w));
        e.button.y = static_cast<Sint32>(y * static_cast<float>(h));
        Push(e);
    }

    static void Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }

    int mClicks = 0;
    int mAreaDowns = 0;
    int mAreaUps = 0;
    float mDragged = 0.0f;
};

TEST_P(SdlQuickTapTest, ActsOnceOnTheWidgetUnderIt) {
    if (mEngine == nullptr) {
        return;
    }
    const QuickTap& tap = GetParam();
    const float upX = tap.mX + tap.mSwipe;
    if (tap.mFinger) {
        Finger(SDL_FINGERDOWN, tap.mX, 0.5f);
        Finger(SDL_FINGERUP, upX, 0.5f);
    } else {
        Mouse(SDL_MOUSEBUTTONDOWN, tap.mX, 0.5f);
        Mouse(SDL_MOUSEBUTTONUP, upX, 0.5f);
    }
    Frames(1);
    EXPECT_EQ(mClicks, tap.mClicks);
    EXPECT_EQ(mAreaDowns, tap.mAreaUps);
    EXPECT_EQ(mAreaUps, tap.mAreaUps);
    const float width = mEngine->GetScreenSize().x;
    EXPECT_NEAR(mDragged, tap.mAreaUps * tap.mSwipe * width, 2.0f);
    Frames(1);
    EXPECT_EQ(mClicks, tap.mClicks) << "acted again a frame later";
    EXPECT_FALSE(mEngine->GetInput().IsPointerHeld());
}

INSTANTIATE_TEST_SUITE_P(
    WithinOneFrame, SdlQuickTapTest,
    ::testing::Values(QuickTap{"MouseClickOnAButton", false, 0.25f, 0.0f, 1, 0},
                      QuickTap{"TouchOnAButton", true, 0.25f, 0.0f, 1, 0},
                      QuickTap{"MouseClickOnASwipeArea", false, 0.75f, 0.0f, 0, 1},
                      QuickTap{"TouchOnASwipeArea", true, 0.75f, 0.0f, 0, 1},
                      QuickTap{"MouseSwipe", false, 0.6f, 0.2f, 0, 1},
                      QuickTap{"TouchSwipe", true, 0.6f, 0.2f, 0, 1},
                      // Let go off the button: no click.
                      QuickTap{"MouseDraggedOffTheButton", false, 0.25f, 0.5f, 0, 0}),
    [](const ::testing::TestParamInfo<QuickTap>& info) { return info.param.mName; });

}  // namespace
