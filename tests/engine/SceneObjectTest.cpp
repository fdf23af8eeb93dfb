/*
 * Checks scene objects and their components: copying, lookup, activation, destruction, paths and
 * world transforms. A small behaviour writes its lifecycle calls to a shared log, and the tests
 * compare that log with the expected order. Activation and copying act at once, while Start,
 * Update and the removal of destroyed objects need a frame to run, which is why many tests step
 * frames between their checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/UiRect.h"

using engine::SceneObject;

namespace {

// Points at the running test's own log and is used without a null check. A Counter may therefore
// only live in tests built on SceneObjectTest, whose SetUp fills it in.
std::vector<std::string>* gLog = nullptr;

// Logs its lifecycle calls as "tag:call" and counts updates without logging them, so the log's
// last entry stays a lifecycle call even after many frames.
class Counter : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(Counter)
    std::string mTag = "c";
    SceneObject* mTarget = nullptr;
    int mUpdates = 0;

    void Awake() override { gLog->push_back(mTag + ":awake"); }
    void Start() override { gLog->push_back(mTag + ":start"); }
    void Update(float) override { ++mUpdates; }
    void OnEnable() override { gLog->push_back(mTag + ":enable"); }
    void OnDisable() override { gLog->push_back(mTag + ":disable"); }
    // After a copy, `mTarget` still points into the original tree. Remap gives the matching copied
    // object, or the same pointer when the target was not part of the copy.
    void OnCloned(const engine::CloneMap& map) override { mTarget = map.Remap(mTarget); }
};

class SceneObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each test gets an empty log, since GoogleTest builds a new fixture object for every
        // test.
        gLog = &mLog;
    }
    std::vector<std::string> mLog;
};

TEST_F(SceneObjectTest, InstantiateCopiesChildrenComponentsAndInnerReferences) {
    SceneObject* original = SceneObject::Create("Monster");
    SceneObject* body = SceneObject::Create("Body", original);
    body->SetLocalPosition({1, 2, 3});
    auto* counter = original->AddComponent<Counter>();
    // One reference points inside the tree to be copied, and the one on the body points outside
    // it. The copy must redirect the first and keep the second.
    counter->mTarget = body;
    SceneObject* outside = SceneObject::Create("Outside");
    body->AddComponent<Counter>()->mTarget = outside;

    SceneObject* copy = SceneObject::Instantiate(*original, nullptr);

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    SceneObject* copiedBody = copy->Find("Body");
    ASSERT_NE(copiedBody, nullptr);
    EXPECT_NE(copiedBody, body);
    EXPECT_EQ(copiedBody->GetLocalPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(copy->GetComponent<Counter>()->mTarget, copiedBody);
    // References out of the copied tree stay as they were.
    EXPECT_EQ(copiedBody->GetComponent<Counter>()->mTarget, outside);
}

TEST_F(SceneObjectTest, ComponentsAreFoundByTypeOnOriginalsAndCopies) {
    SceneObject* original = SceneObject::Create("Eye");
    auto* camera = original->AddComponent<engine::Camera>();
    auto* renderer = original->AddComponent<engine::ModelRenderer>();
    auto* counter = original->AddComponent<Counter>();
    EXPECT_EQ(original->GetComponent<engine::Camera>(), camera);
    EXPECT_EQ(original->GetComponent<engine::ModelRenderer>(), renderer);
    // Asking for a base class finds a derived component. The camera and renderer were added
    // earlier but do not match, so they are no behaviours.
    EXPECT_EQ(original->GetComponent<engine::Behaviour>(), counter);
    EXPECT_EQ(original->GetComponent<engine::UiRect>(), nullptr);

    SceneObject* copy = SceneObject::Instantiate(*original, nullptr);
    ASSERT_NE(copy->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(copy->GetComponent<engine::Camera>(), camera);
    EXPECT_NE(copy->GetComponent<engine::ModelRenderer>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Behaviour>(), copy->GetComponent<Counter>());
    EXPECT_NE(copy->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::UiRect>(), nullptr);
}

TEST_F(SceneObjectTest, CopyOfALiveBehaviourWakesAndStartsAgain) {
    SceneObject* original = SceneObject::Create("Live");
    auto* counter = original->AddComponent<Counter>();
    counter->mTag = "o";
    // Lets the original wake, start and update once, so the copy is taken from a behaviour already
    // in use.
    Frames(1);
    mLog.clear();
    SceneObject* copy = SceneObject::Instantiate(*original, nullptr);
    // The copy wakes inside Instantiate, before any frame runs. The "o" tag shows that fields are
    // copied before Awake is called.
    EXPECT_EQ(mLog, (std::vector<std::string>{"o:awake", "o:enable"}));
    Frames(1);
    // The copy does not inherit the original's started state, so it gets a Start of its own.
    EXPECT_EQ(mLog.back(), "o:start");
    // The copied count plus its own first update.
    EXPECT_EQ(copy->GetComponent<Counter>()->mUpdates, 2);
}

TEST_F(SceneObjectTest, InactiveParentHidesChildrenFromUpdates) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    auto* counter = child->AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(counter->mUpdates, 2);

    parent->SetActive(false);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // The child's own flag is untouched by its parent, which is what lets it come back when the
    // parent is switched on again.
    EXPECT_TRUE(child->IsActiveSelf());
    Frames(3);
    // Still 2: the three frames under an inactive parent added nothing.
    EXPECT_EQ(counter->mUpdates, 2);
    EXPECT_EQ(mLog.back(), "c:disable");

    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(counter->mUpdates, 3);
}

TEST_F(SceneObjectTest, AwakeWaitsForFirstActivationAndStartPrecedesFirstUpdate) {
    SceneObject* object = SceneObject::Create("Hidden");
    // Has to come before AddComponent, because on an active object the behaviour would wake
    // straight away.
    object->SetActive(false);
    auto* counter = object->AddComponent<Counter>();
    EXPECT_TRUE(mLog.empty());
    object->SetActive(true);
    // Activation wakes and enables at once, but Start waits for the next frame.
    EXPECT_EQ(mLog, (std::vector<std::string>{"c:awake", "c:enable"}));
    Frames(1);
    EXPECT_EQ(mLog.back(), "c:start");
    EXPECT_EQ(counter->mUpdates, 1);
}

TEST_F(SceneObjectTest, DestroyTakesEffectAtEndOfFrame) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    SceneObject::Destroy(child);
    // Reading `child` is still fine here because removal waits for the end of the frame. Until
    // then it is marked and hidden from Find, yet counted among the children. After the frame the
    // test asks only the parent.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(parent->GetChildCount(), 1u);
    EXPECT_EQ(parent->Find("Child"), nullptr);
    Frames(1);
    EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST_F(SceneObjectTest, FindFollowsPathsAndDescendantSearch) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root);
    SceneObject* b = SceneObject::Create("B", a);
    EXPECT_EQ(root->Find("A/B"), b);
    // Find matches one direct child per part of the path, so a grandchild needs "A/B".
    // FindInDescendants looks deeper by name alone.
    EXPECT_EQ(root->Find("B"), nullptr);
    EXPECT_EQ(root->FindInDescendants("B"), b);
    EXPECT_EQ(root->Find("A/C"), nullptr);
}

TEST_F(SceneObjectTest, WorldMatrixComposesParentYaw) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetLocalEulerAngles({0, 90, 0});
    SceneObject* child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({-1, 0, 0});
    const engine::Vec3 p = child->GetWorldPosition();
    // A positive yaw turns -X towards +Z.
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    // A tolerance is needed because the sine and cosine of 90 degrees are not exact in floats.
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
}

TEST_F(SceneObjectTest, KeptWorldMatricesFollowEveryChangeAbove) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* middle = SceneObject::Create("Middle", root);
    SceneObject* leaf = SceneObject::Create("Leaf", middle);
    SceneObject* other = SceneObject::Create("Other");
    other->SetLocalPosition({0, 0, 100});
    leaf->SetLocalPosition({1, 0, 0});
    // This read builds the leaf's matrix, so the changes below are tested against a kept one.
    // Reading after each step does the same for the next.
    EXPECT_NEAR(leaf->GetWorldPosition().x, 1.0f, 1e-5f);
    // Each change above the leaf, after its matrix was built, still shows.
    root->SetLocalPosition({10, 0, 0});
    EXPECT_NEAR(leaf->GetWorldPosition().x, 11.0f, 1e-5f);
    middle->SetLocalScale({2, 2, 2});
    // The scale acts on the leaf's offset: 10 + 2 * 1 = 12.
    EXPECT_NEAR(leaf->GetWorldPosition().x, 12.0f, 1e-5f);
    root->SetLocalEulerAngles({0, 180, 0});
    // Half a turn of the root flips that offset: 10 - 2 = 8.
    EXPECT_NEAR(leaf->GetWorldPosition().x, 8.0f, 1e-5f);
    middle->SetParent(other);
    // Reparenting keeps the local transform, not the place in the world. The middle sits at the
    // new parent's (0, 0, 100) and its scale still doubles the leaf's offset, giving x = 2.
    EXPECT_NEAR(leaf->GetWorldPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(leaf->GetWorldPosition().z, 100.0f, 1e-5f);
    leaf->SetWorldPosition({0, 0, 0});
    // The world position is converted back through the parents: 100 + 2 * -50 = 0.
    EXPECT_NEAR(leaf->GetLocalPosition().z, -50.0f, 1e-5f);
    EXPECT_NEAR(leaf->GetWorldPosition().z, 0.0f, 1e-5f);
}

TEST_F(SceneObjectTest, ReparentingKeepsOwnershipSound) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* c = SceneObject::Create("C", a);
    c->SetParent(b);
    EXPECT_EQ(c->GetParent(), b);
    EXPECT_EQ(a->GetChildCount(), 0u);
    // A cycle is refused.
    b->SetParent(c);
    // `c` already sits under `b`, so accepting it as parent would make `b` its own ancestor. `b`
    // stays a root.
    EXPECT_EQ(b->GetParent(), nullptr);
}

}  // namespace
