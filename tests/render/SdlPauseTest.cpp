/*
 * Checks that game time stands still while the window is out of focus or minimised, and runs on
 * afterwards. Window events are pushed into SDL's queue, and a component that counts its updates
 * and seconds shows whether time moved.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    void Update(float deltaTime) override {
        ++mUpdates;
        mSeconds += deltaTime;
    }
    int mUpdates = 0;
    float mSeconds = 0.0f;
};

class SdlPauseTest : public RenderFixture {
protected:
    // Through SDL's own queue, as the window system would deliver it.
    static void SendWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
};

}  // namespace

TEST_F(SdlPauseTest, LosingFocusOrMinimisingStopsGameTimeUntilTheWindowComesBack) {
    mEngine->GetScenes().Register("Ticking", [] {});
    ASSERT_TRUE(mEngine->StartScene("Ticking"));
    auto* ticker = engine::SceneObject::Create("Ticker")->AddComponent<Ticker>();
    Frames(3);
    const struct {
        SDL_WindowEventID mAway;
        SDL_WindowEventID mBack;
    } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                 {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    for (const auto& c : cases) {
        SendWindowEvent(c.mAway);
        // This frame takes the event in; the counts are read after it, so the next 30 frames must
        // add nothing.
        Frames(1);
        const int updates = ticker->mUpdates;
        const float seconds = ticker->mSeconds;
        Frames(30);
        EXPECT_TRUE(mEngine->IsTimeStopped());
        EXPECT_EQ(ticker->mUpdates, updates);
        EXPECT_EQ(ticker->mSeconds, seconds);

        SendWindowEvent(c.mBack);
        Frames(30);
        EXPECT_FALSE(mEngine->IsTimeStopped());
        // All 30 frames count, so time has to run again in the very frame that takes the event in.
        // At 1/60 s each they add 0.5 s.
        EXPECT_EQ(ticker->mUpdates, updates + 30);
        EXPECT_NEAR(ticker->mSeconds, seconds + 0.5f, 1e-3f);
    }
}
