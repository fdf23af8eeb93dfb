/*
 * Checks when a scene change takes effect and what lives through it. Tests register builder
 * functions under scene names, start one scene, and let a behaviour ask for the next during its
 * update. The switch happens at the end of a frame, or later if the platform says the new scene is
 * not ready. Until then the old scene keeps updating.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"

using engine::SceneObject;

namespace {

// Asks for `mTarget` once, on its first update, and counts the updates it still gets afterwards.
// The count lives outside because this object goes away with its scene.
class Loader : public engine::Behaviour {
public:
    std::string mTarget;
    int* mUpdatesAfterRequest = nullptr;
    bool mRequested = false;
    void Update(float) override {
        // Tested before the request is made, so the update that asks is not counted.
        if (mRequested && mUpdatesAfterRequest != nullptr) {
            ++*mUpdatesAfterRequest;
        }
        if (!mRequested) {
            mRequested = true;
            engine::Engine::Get().GetScenes().LoadScene(mTarget);
        }
    }
};

// Remembers whether its reference was already set when Awake ran, as a later look at the field
// could not tell.
class Wired : public engine::Behaviour {
public:
    SceneObject* mReference = nullptr;
    bool mSawReferenceInAwake = false;
    void Awake() override { mSawReferenceInAwake = mReference != nullptr; }
};

// A backend still fetching some scenes' assets.
class FetchingPlatform : public engine::HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    bool IsSceneReady(const std::string& scene) override { return scene != mFetching; }
    std::string mFetching;
};

using SceneLoadTest = EngineFixture;

TEST_F(SceneLoadTest, LoadIsDeferredToEndOfFrameAndKeepAliveSurvives) {
    int sameFrameUpdates = 0;
    mEngine->GetScenes().Register("First", [&] {
        SceneObject* loader = SceneObject::Create("Loader");
        auto* l = loader->AddComponent<Loader>();
        l->mTarget = "Second";
        l->mUpdatesAfterRequest = &sameFrameUpdates;
        SceneObject::Create("SceneOnly");
        // Without the keep-alive mark this root would go the way of "SceneOnly" when the second
        // scene takes over.
        SceneObject::Create("Service")->SetKeepAlive(true);
    });
    mEngine->GetScenes().Register("Second", [] { SceneObject::Create("SecondRoot"); });
    ASSERT_TRUE(mEngine->StartScene("First"));
    auto& world = mEngine->GetWorld();

    Frames(1);  // the loader asks during this frame's updates
    EXPECT_EQ(mEngine->GetScenes().GetActiveSceneName(), "Second");
    EXPECT_EQ(world.FindRoot("SceneOnly"), nullptr);
    EXPECT_NE(world.FindRoot("Service"), nullptr);
    EXPECT_NE(world.FindRoot("SecondRoot"), nullptr);
    EXPECT_EQ(sameFrameUpdates, 0);
}

TEST_F(SceneLoadTest, BuilderWiresReferencesBeforeAwake) {
    Wired* wired = nullptr;
    mEngine->GetScenes().Register("Wiring", [&] {
        SceneObject* target = SceneObject::Create("Target");
        wired = SceneObject::Create("Controller")->AddComponent<Wired>();
        // Set after AddComponent has returned, so the reference is seen only if Awake waits for
        // the builder to finish.
        wired->mReference = target;
    });
    ASSERT_TRUE(mEngine->StartScene("Wiring"));
    ASSERT_NE(wired, nullptr);
    EXPECT_TRUE(wired->mSawReferenceInAwake);
}

TEST_F(SceneLoadTest, UnknownSceneIsIgnored) {
    SceneObject::Create("Stays");
    mEngine->GetScenes().LoadScene("NoSuchScene");
    Frames(1);
    EXPECT_EQ(mEngine->GetScenes().GetActiveSceneName(), "Test");
    // A request for an unregistered name must not clear the running scene.
    EXPECT_NE(mEngine->GetWorld().FindRoot("Stays"), nullptr);
}

TEST(SceneWaitTest, ASceneWaitsForItsAssetsWhileTheOneBeforeRunsOn) {
    // Builds its own engine because readiness is decided by the platform, which must be this
    // special one.
    FetchingPlatform platform(::testing::TempDir());
    engine::Engine engine(platform);
    int updates = 0;
    engine.GetScenes().Register("First", [&] {
        auto* loader = SceneObject::Create("Loader")->AddComponent<Loader>();
        loader->mTarget = "Second";
        loader->mUpdatesAfterRequest = &updates;
    });
    engine.GetScenes().Register("Second", [] { SceneObject::Create("SecondRoot"); });
    ASSERT_TRUE(engine.StartScene("First"));
    // Set before the first step, so the loader's request finds "Second" not ready.
    platform.mFetching = "Second";
    for (int i = 0; i < 3; ++i) {
        engine.Step(platform.GetFrameStep());
    }
    EXPECT_EQ(engine.GetScenes().GetActiveSceneName(), "First");
    // The first of the three steps makes the request, and the other two are counted.
    EXPECT_EQ(updates, 2);
    platform.mFetching.clear();
    // The loader asks only once, so this switch comes from the request that was left waiting.
    engine.Step(platform.GetFrameStep());
    EXPECT_EQ(engine.GetScenes().GetActiveSceneName(), "Second");
    EXPECT_NE(engine.GetWorld().FindRoot("SecondRoot"), nullptr);
}

}  // namespace
