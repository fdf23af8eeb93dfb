#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/RenderFrame.h"
#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiSystem.h"

// The frame finds its behaviours, cameras, models and canvases in lists kept
// beside the tree; these tests change the tree in every way the game does and
// check that the frame still sees exactly what a walk of the tree would.

using engine::SceneObject;

namespace {

std::vector<std::string>* gLog = nullptr;

class Logger : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(Logger)
    std::string mTag;
    std::function<void()> mOnUpdate;

    void Start() override { gLog->push_back(mTag + ":start"); }
    void Update(float) override {
        gLog->push_back(mTag);
        // A copy: the call may replace it.
        if (auto onUpdate = mOnUpdate) {
            onUpdate();
        }
    }
    void OnApplicationPause(bool paused) override {
        gLog->push_back(mTag + (paused ? ":pause" : ":resume"));
    }
};

Logger* AddLogger(SceneObject* object, std::string tag) {
    auto* logger = object->AddComponent<Logger>();
    logger->mTag = std::move(tag);
    return logger;
}

// Keeps what the engine hands a drawing backend.
class DrawingPlatform : public engine::HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    bool DrawsFrames() const override { return true; }
    void Render(const engine::RenderFrame& frame) override {
        mCamera = frame.mCamera;
        mModels.clear();
        for (const engine::ModelInstance& m : frame.mModels) {
            mModels.push_back(m.mWorld.TransformPoint({}).x);
        }
    }
    const engine::Camera* mCamera = nullptr;
    std::vector<float> mModels;  // each instance's x, in drawing order
};

class FrameListsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gLog = &mLog;
    }

    SceneObject* Logged(const std::string& tag, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(tag, parent);
        AddLogger(object, tag);
        return object;
    }
    // One frame's log, without what came before.
    std::vector<std::string> Frame() {
        mLog.clear();
        Frames(1);
        return mLog;
    }

    std::vector<std::string> mLog;
};

using Log = std::vector<std::string>;

struct TreeEdit {
    const char* mName;
    // Builds on roots A, B, C (each with a behaviour of its name; C under B),
    // then edits after a first frame.
    std::function<void(SceneObject* a, SceneObject* b, SceneObject* c)> mEdit;
    Log mUpdates;
};

class FrameListsEditTest : public FrameListsTest, public ::testing::WithParamInterface<TreeEdit> {};

TEST_P(FrameListsEditTest, UpdatesKeepHierarchyOrderAfterTheEdit) {
    SceneObject* a = Logged("a");
    SceneObject* b = Logged("b");
    SceneObject* c = Logged("c", b);
    Frames(1);
    ASSERT_EQ(Frame(), (Log{"a", "b", "c"}));
    GetParam().mEdit(a, b, c);
    mLog.clear();
    Frames(1);
    Log updates;
    for (const std::string& entry : mLog) {
        if (entry.find(':') == std::string::npos) {
            updates.push_back(entry);
        }
    }
    EXPECT_EQ(updates, GetParam().mUpdates);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FrameListsEditTest,
    ::testing::Values(
        TreeEdit{"ComponentAddedToAnEarlierObject",
                 [](SceneObject* a, SceneObject*, SceneObject*) { AddLogger(a, "a2"); },
                 {"a", "a2", "b", "c"}},
        TreeEdit{"ChildMovedUnderAnEarlierRoot",
                 [](SceneObject* a, SceneObject*, SceneObject* c) { c->SetParent(a); },
                 {"a", "c", "b"}},
        TreeEdit{"RootMovedUnderALaterOne",
                 [](SceneObject* a, SceneObject*, SceneObject* c) { a->SetParent(c); },
                 {"b", "c", "a"}},
        TreeEdit{"ChildMadeARoot",
                 [](SceneObject*, SceneObject*, SceneObject* c) { c->SetParent(nullptr); },
                 {"a", "b", "c"}},
        TreeEdit{"NewChildOfAnEarlierRoot",
                 [](SceneObject* a, SceneObject*, SceneObject*) {
                     AddLogger(SceneObject::Create("n", a), "n");
                 },
                 {"a", "n", "b", "c"}},
        TreeEdit{"CopyOfAParent",
                 [](SceneObject*, SceneObject* b, SceneObject*) {
                     SceneObject::Instantiate(*b, nullptr);
                 },
                 {"a", "b", "c", "b", "c"}},
        TreeEdit{"ParentDeactivated",
                 [](SceneObject*, SceneObject* b, SceneObject*) { b->SetActive(false); },
                 {"a"}},
        TreeEdit{"ParentDeactivatedAndActivatedAgain",
                 [](SceneObject* a, SceneObject* b, SceneObject*) {
                     b->SetActive(false);
                     a->SetActive(false);
                     b->SetActive(true);
                     a->SetActive(true);
                 },
                 {"a", "b", "c"}},
        TreeEdit{"ChildMovedOutOfAnInactiveParent",
                 [](SceneObject* a, SceneObject* b, SceneObject* c) {
                     b->SetActive(false);
                     c->SetParent(a);
                 },
                 {"a", "c"}},
        TreeEdit{"ChildMovedUnderAnInactiveParent",
                 [](SceneObject* a, SceneObject*, SceneObject* c) {
                     a->SetActive(false);
                     c->SetParent(a);
                 },
                 {"b"}},
        TreeEdit{"BehaviourDisabled",
                 [](SceneObject*, SceneObject* b, SceneObject*) {
                     b->GetComponent<Logger>()->SetEnabled(false);
                 },
                 {"a", "c"}},
        TreeEdit{"ParentDestroyed",
                 [](SceneObject*, SceneObject* b, SceneObject*) { SceneObject::Destroy(b); },
                 {"a"}},
        TreeEdit{"ChildAddedToADestroyedParent",
                 [](SceneObject* a, SceneObject*, SceneObject*) {
                     SceneObject::Destroy(a);
                     AddLogger(SceneObject::Create("n", a), "n");
                 },
                 {"b", "c"}}),
    [](const ::testing::TestParamInfo<TreeEdit>& info) { return std::string(info.param.mName); });

TEST_F(FrameListsTest, ActivationDuringAnUpdateTakesEffectFromTheNextFrame) {
    SceneObject* a = Logged("a");
    SceneObject* b = Logged("b");
    SceneObject* c = Logged("c");
    SceneObject* d = Logged("d");
    c->SetActive(false);
    d->GetComponent<Logger>()->SetEnabled(false);
    Frames(1);
    // a switches on the later c and d and switches off the later b: none of
    // it shows in this frame's updates, all of it in the next one's.
    a->GetComponent<Logger>()->mOnUpdate = [&] {
        b->SetActive(false);
        c->SetActive(true);
        d->GetComponent<Logger>()->SetEnabled(true);
        a->GetComponent<Logger>()->mOnUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Log{"a"}));
    EXPECT_EQ(Frame(), (Log{"c:start", "d:start", "a", "c", "d"}));
}

TEST_F(FrameListsTest, ALaterObjectSwitchedOffAndOnAgainByAnUpdateStillUpdates) {
    SceneObject* a = Logged("a");
    Logged("b");
    SceneObject* c = Logged("c");
    a->GetComponent<Logger>()->mOnUpdate = [c] {
        c->SetActive(false);
        c->SetActive(true);
    };
    Frames(1);
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
    EXPECT_EQ(Frame(), (Log{"a", "b", "c"}));
}

TEST_F(FrameListsTest, DestroyDuringTheUpdatesSkipsTheRestOfTheDestroyedTree) {
    SceneObject* a = Logged("a");
    SceneObject* b = Logged("b");
    Logged("child", b);
    Logged("c");
    Frames(1);
    a->GetComponent<Logger>()->mOnUpdate = [&] {
        SceneObject::Destroy(b);
        SceneObject::Destroy(a);
    };
    EXPECT_EQ(Frame(), (Log{"a", "c"}));
    EXPECT_EQ(Frame(), (Log{"c"}));
    EXPECT_EQ(mEngine->GetWorld().GetRoots().size(), 1u);
}

TEST_F(FrameListsTest, ObjectsMadeDuringTheUpdatesStartNextFrameInTheirPlace) {
    SceneObject* a = Logged("a");
    Logged("b");
    Frames(1);
    a->GetComponent<Logger>()->mOnUpdate = [&] {
        AddLogger(SceneObject::Create("made", a), "made");
        a->GetComponent<Logger>()->mOnUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Log{"a", "b"}));
    EXPECT_EQ(Frame(), (Log{"made:start", "a", "made", "b"}));
}

TEST_F(FrameListsTest, APauseSentByAnUpdateReachesEveryoneAndTheUpdatesGoOn) {
    Logged("a");
    Logged("b")->GetComponent<Logger>()->mOnUpdate = [this] { mEngine->SendPause(true); };
    SceneObject* c = Logged("c");
    Logged("d", c);
    EXPECT_EQ(Frame(), (Log{"a:start", "b:start", "c:start", "d:start", "a", "b", "a:pause",
                            "b:pause", "c:pause", "d:pause", "c", "d"}));
}

TEST_F(FrameListsTest, AStartThatMakesObjectsLeavesThemForTheNextFrame) {
    SceneObject* a = SceneObject::Create("a");
    struct Maker : engine::Behaviour {
        void Start() override {
            SceneObject* made = SceneObject::Create("made", GetSceneObject());
            AddLogger(made, "made");
        }
    };
    a->AddComponent<Maker>();
    Logged("b");
    EXPECT_EQ(Frame(), (Log{"b:start", "b"}));
    EXPECT_EQ(Frame(), (Log{"made:start", "made", "b"}));
}

// What a walk of the tree finds: live behaviours, in hierarchy order.
void WalkLive(const SceneObject& object, std::vector<std::string>& out) {
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    for (const auto& c : object.GetComponents()) {
        if (auto* logger = dynamic_cast<const Logger*>(c.get()); logger && logger->IsEnabled()) {
            out.push_back(logger->mTag);
        }
    }
    for (const auto& child : object.GetChildren()) {
        WalkLive(*child, out);
    }
}

// Every behaviour of the tree, active or not.
void WalkBehaviours(const SceneObject& object, std::vector<const engine::Behaviour*>& out) {
    for (const auto& c : object.GetComponents()) {
        if (auto* behaviour = dynamic_cast<const engine::Behaviour*>(c.get())) {
            out.push_back(behaviour);
        }
    }
    for (const auto& child : object.GetChildren()) {
        WalkBehaviours(*child, out);
    }
}

std::vector<const engine::Behaviour*> TreeBehaviours(engine::SceneWorld& world) {
    std::vector<const engine::Behaviour*> all;
    for (const auto& root : world.GetRoots()) {
        WalkBehaviours(*root, all);
    }
    return all;
}

std::vector<const engine::Behaviour*> ListedBehaviours(engine::SceneWorld& world) {
    const auto& listed = world.GetLists().GetBehaviours();
    return {listed.begin(), listed.end()};
}

void WalkAll(SceneObject& object, std::vector<SceneObject*>& out) {
    if (!object.IsDestroyed()) {
        out.push_back(&object);
    }
    for (const auto& child : object.GetChildren()) {
        WalkAll(*child, out);
    }
}

TEST_F(FrameListsTest, RandomEditsBetweenFramesUpdateWhatAWalkFinds) {
    std::mt19937 random(21);
    int made = 0;
    for (int frame = 0; frame < 400; ++frame) {
        std::vector<SceneObject*> objects;
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            WalkAll(*root, objects);
        }
        const auto pick = [&]() -> SceneObject* {
            return objects.empty() ? nullptr
                                   : objects[std::uniform_int_distribution<size_t>(
                                         0, objects.size() - 1)(random)];
        };
        for (int edit = std::uniform_int_distribution<int>(0, 3)(random); edit > 0; --edit) {
            SceneObject* target = pick();
            switch (std::uniform_int_distribution<int>(0, 7)(random)) {
                case 0:
                case 1: {
                    SceneObject* object = SceneObject::Create("o", random() % 3 ? target : nullptr);
                    AddLogger(object, std::to_string(made++));
                    break;
                }
                case 2:
                    if (target != nullptr) {
                        AddLogger(target, std::to_string(made++));
                    }
                    break;
                case 3:
                    if (target != nullptr) {
                        target->SetActive(!target->IsActiveSelf());
                    }
                    break;
                case 4:
                    if (target != nullptr) {
                        target->SetParent(random() % 4 ? pick() : nullptr);
                    }
                    break;
                case 5:
                    if (target != nullptr && random() % 3 == 0) {
                        SceneObject::Destroy(target);
                    }
                    break;
                case 6:
                    if (auto* logger = target ? target->GetComponent<Logger>() : nullptr) {
                        logger->SetEnabled(!logger->IsEnabled());
                    }
                    break;
                case 7:
                    if (target != nullptr && random() % 4 == 0) {
                        SceneObject::Instantiate(*target, random() % 2 ? pick() : nullptr);
                    }
                    break;
            }
        }
        std::vector<std::string> expected;
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            WalkLive(*root, expected);
        }
        Log updates;
        for (const std::string& entry : Frame()) {
            if (entry.find(':') == std::string::npos) {
                updates.push_back(entry);
            }
        }
        ASSERT_EQ(updates, expected) << "frame " << frame;
        // Nothing removed stays listed.
        ASSERT_EQ(ListedBehaviours(mEngine->GetWorld()), TreeBehaviours(mEngine->GetWorld()))
            << "frame " << frame;
    }
}

TEST_F(FrameListsTest, ASceneLoadLeavesOnlyTheKeptRootsToUpdate) {
    Logged("gone");
    SceneObject* kept = Logged("kept");
    kept->SetKeepAlive(true);
    Logged("child", kept);
    Frames(1);
    ASSERT_TRUE(mEngine->StartScene("Test"));
    EXPECT_EQ(Frame(), (Log{"kept", "child"}));
    EXPECT_EQ(ListedBehaviours(mEngine->GetWorld()), TreeBehaviours(mEngine->GetWorld()));
}

struct Detach {
    const char* mName;
    std::function<std::unique_ptr<SceneObject>(engine::SceneWorld&, SceneObject* root)> mDetach;
    Log mStillUpdated;
};

class FrameListsDetachTest : public FrameListsTest, public ::testing::WithParamInterface<Detach> {};

TEST_P(FrameListsDetachTest, ADetachedObjectIsNoLongerActiveNorListed) {
    SceneObject* root = Logged("root");
    Logged("grandchild", Logged("child", root));
    Frames(1);
    std::unique_ptr<SceneObject> detached = GetParam().mDetach(mEngine->GetWorld(), root);
    ASSERT_NE(detached, nullptr);
    EXPECT_FALSE(detached->IsActiveInHierarchy());
    EXPECT_FALSE(detached->GetChild(0)->IsActiveInHierarchy());
    EXPECT_EQ(ListedBehaviours(mEngine->GetWorld()), TreeBehaviours(mEngine->GetWorld()));
    detached.reset();
    EXPECT_EQ(Frame(), GetParam().mStillUpdated);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FrameListsDetachTest,
    ::testing::Values(Detach{"Root", [](engine::SceneWorld& world,
                                        SceneObject* root) { return world.DetachRoot(root); }},
                      Detach{"Child",
                             [](engine::SceneWorld&, SceneObject* root) {
                                 return root->DetachChild(root->GetChild(0));
                             },
                             {"root"}}),
    [](const ::testing::TestParamInfo<Detach>& info) { return std::string(info.param.mName); });

class FrameListsDrawTest : public FrameListsTest {
protected:
    void SetUp() override {
        gLog = &mLog;
        mDrawing = new DrawingPlatform(::testing::TempDir());
        mPlatform.reset(mDrawing);
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        mEngine->GetScenes().Register("Test", [] {});
        mEngine->StartScene("Test");
        mModel = std::make_shared<engine::VoxModel>();
        mModel->mSizeX = mModel->mSizeY = mModel->mSizeZ = 1;
        mModel->mVoxels.push_back(1);
    }
    SceneObject* Model(float x, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create("model", parent);
        object->SetLocalPosition({x, 0, 0});
        object->AddComponent<engine::ModelRenderer>()->mModel = mModel;
        return object;
    }
    engine::Camera* Camera(int depth, SceneObject* parent = nullptr) {
        auto* camera = SceneObject::Create("camera", parent)->AddComponent<engine::Camera>();
        camera->mDepth = depth;
        return camera;
    }

    DrawingPlatform* mDrawing = nullptr;
    std::shared_ptr<engine::VoxModel> mModel;
};

TEST_F(FrameListsDrawTest, ModelsAreDrawnInHierarchyOrderAndOnlyUnderActiveParents) {
    Camera(0);
    SceneObject* first = Model(1);
    SceneObject* second = Model(2);
    Model(3, second);
    Frames(1);
    EXPECT_EQ(mDrawing->mModels, (std::vector<float>{1, 2, 5}));
    second->SetParent(first);
    first->SetActive(false);
    Frames(1);
    EXPECT_TRUE(mDrawing->mModels.empty());
    first->SetActive(true);
    second->GetComponent<engine::ModelRenderer>()->mEnabled = false;
    Frames(1);
    EXPECT_EQ(mDrawing->mModels, (std::vector<float>{1, 6}));
    SceneObject::Destroy(first);
    Model(4);
    Frames(1);
    EXPECT_EQ(mDrawing->mModels, (std::vector<float>{4}));
}

TEST_F(FrameListsDrawTest, TheMainCameraIsTheDeepestActiveOneAndTheFirstOfEqualDepth) {
    engine::Camera* low = Camera(0);
    SceneObject* holder = SceneObject::Create("holder");
    engine::Camera* high = Camera(2, holder);
    engine::Camera* equal = Camera(2);
    Frames(1);
    EXPECT_EQ(mDrawing->mCamera, high);
    holder->SetActive(false);
    EXPECT_EQ(mEngine->FindMainCamera(), equal);
    // Moved after the equal one: that one comes first now.
    holder->SetActive(true);
    holder->SetParent(equal->GetSceneObject());
    EXPECT_EQ(mEngine->FindMainCamera(), equal);
    SceneObject::Destroy(equal->GetSceneObject());
    EXPECT_EQ(mEngine->FindMainCamera(), low);
    Frames(1);
    EXPECT_EQ(mDrawing->mCamera, low);
}

TEST_F(FrameListsTest, CanvasesAreLaidOutUnderActiveParentsAndANestedOneOnce) {
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* outer = SceneObject::Create("outer", holder);
    outer->AddComponent<engine::UiCanvas>();
    outer->AddComponent<engine::UiImage>();
    SceneObject* inner = SceneObject::Create("inner", outer);
    inner->AddComponent<engine::UiCanvas>();
    inner->AddComponent<engine::UiImage>();
    const auto items = [this] {
        Frames(1);
        return mEngine->GetUi().GetDrawList().size();
    };
    EXPECT_EQ(items(), 2u);
    holder->SetActive(false);
    EXPECT_EQ(items(), 0u);
    holder->SetActive(true);
    inner->SetParent(nullptr);
    EXPECT_EQ(items(), 2u);
    SceneObject::Destroy(outer);
    EXPECT_EQ(items(), 1u);
}

}  // namespace
