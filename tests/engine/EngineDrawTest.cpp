#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {

class SeesPause : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override { mPausedFlg = paused; }
    bool mPausedFlg = false;
};

class NotesStart : public engine::Behaviour {
public:
    void Start() override { mStartedFlg = true; }
    bool mStartedFlg = false;
};

class LoadsOnStart : public engine::Behaviour {
public:
    void Start() override { engine::Engine::Get().GetScenes().LoadScene("Next"); }
};

// A headless platform that says it draws; it counts the frames it was given
// and notes whether the watched behaviour had started by the last one.
class DrawingPlatform : public engine::HeadlessPlatform {
public:
    DrawingPlatform() : HeadlessPlatform(::testing::TempDir()) {}
    void Render(const engine::RenderFrame&) override {
        ++mRendered;
        mWatchedStarted = mWatched != nullptr && mWatched->mStartedFlg;
    }
    bool DrawsFrames() const override { return true; }

    int mRendered = 0;
    const NotesStart* mWatched = nullptr;
    bool mWatchedStarted = false;
};

class EngineDrawTest : public ::testing::Test {
protected:
    DrawingPlatform mPlatform;
    engine::Engine mEngine{mPlatform};

    void Frame() { mEngine.Step(mPlatform.GetFrameStep()); }
};

TEST_F(EngineDrawTest, TheFrameThatHandlesAQuitPausesTheGameAndDrawsNothing) {
    SeesPause* watcher = nullptr;
    mEngine.GetScenes().Register("Test", [&watcher] {
        watcher = engine::SceneObject::Create("Watcher")->AddComponent<SeesPause>();
    });
    mEngine.StartScene("Test");
    Frame();
    ASSERT_EQ(mPlatform.mRendered, 1);

    mPlatform.PushQuit();
    Frame();
    EXPECT_TRUE(mEngine.IsQuitRequested());
    EXPECT_TRUE(watcher->mPausedFlg);
    EXPECT_EQ(mPlatform.mRendered, 1);
}

// A scene loaded at the end of a frame starts in the next one; until then it
// is not fit to show.
TEST_F(EngineDrawTest, AFreshlyLoadedSceneIsFirstDrawnOnceItHasStarted) {
    mEngine.GetScenes().Register(
        "First", [] { engine::SceneObject::Create("Loader")->AddComponent<LoadsOnStart>(); });
    mEngine.GetScenes().Register("Next", [this] {
        mPlatform.mWatched = engine::SceneObject::Create("Watched")->AddComponent<NotesStart>();
    });
    mEngine.StartScene("First");
    Frame();
    EXPECT_EQ(mEngine.GetScenes().GetActiveSceneName(), "Next");
    EXPECT_EQ(mPlatform.mRendered, 0);
    Frame();
    EXPECT_EQ(mPlatform.mRendered, 1);
    EXPECT_TRUE(mPlatform.mWatchedStarted);
}

}  // namespace
