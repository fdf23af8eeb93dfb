#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {

// A headless platform that says it draws, and counts the frames it was given.
class DrawingPlatform : public engine::HeadlessPlatform {
public:
    DrawingPlatform() : HeadlessPlatform(::testing::TempDir()) {}
    void Render(const engine::RenderFrame&) override { ++mRendered; }
    bool DrawsFrames() const override { return true; }
    int mRendered = 0;
};

class SeesPause : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override { mPausedFlg = paused; }
    bool mPausedFlg = false;
};

TEST(EngineQuitTest, TheFrameThatHandlesAQuitPausesTheGameAndDrawsNothing) {
    DrawingPlatform platform;
    engine::Engine engine(platform);
    SeesPause* counter = nullptr;
    engine.GetScenes().Register("Test", [&counter] {
        counter = engine::SceneObject::Create("Counter")->AddComponent<SeesPause>();
    });
    engine.StartScene("Test");
    engine.Step(platform.GetFrameStep());
    ASSERT_EQ(platform.mRendered, 1);

    platform.PushQuit();
    engine.Step(platform.GetFrameStep());
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_TRUE(counter->mPausedFlg);
    EXPECT_EQ(platform.mRendered, 1);
}

}  // namespace
