#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"

using engine::KeyCode;
using engine::SceneObject;
using engine::Vec2;

namespace {

// A 3 x 2 grid of buttons (canvas y up), pressed and steered by keys only.
class UiFocusNavigatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mCanvas = SceneObject::Create("Canvas");
        mCanvas->AddComponent<engine::UiCanvas>();
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                const std::string name = "B" + std::to_string(row) + std::to_string(col);
                Add(mCanvas, name, {160.0f + 200.0f * col, 800.0f - 200.0f * row}, {120, 80});
            }
        }
    }
    engine::UiButton* Add(SceneObject* parent, const std::string& name, Vec2 center, Vec2 size) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->AddComponent<engine::UiRect>()->SetFixed({0, 0}, {0.5f, 0.5f}, size);
        o->SetLocalPosition({center.x, center.y, 0});
        o->AddComponent<engine::UiImage>();
        auto* button = o->AddComponent<engine::UiButton>();
        button->mOnClick = [this, name] { mPressed += name + " "; };
        return button;
    }
    void Key(KeyCode key) {
        mPlatform->PushKey(key, true);
        mPlatform->PushKey(key, false);
        Frames(1);
    }
    std::string Focused() const {
        const engine::UiButton* b = mEngine->GetUi().GetFocusedButton();
        return b == nullptr ? "" : b->GetSceneObject()->GetName();
    }

    SceneObject* mCanvas = nullptr;
    std::string mPressed;
};

}  // namespace

TEST_F(UiFocusNavigatorTest, ArrowsWalkToTheNearestButtonThatWayAndEnterPressesIt) {
    Frames(1);
    Key(KeyCode::RIGHT);  // the first arrow only shows the focus
    EXPECT_EQ(Focused(), "B00");
    struct Step {
        KeyCode mKey;
        const char* mThen;
    };
    for (const Step& s :
         {Step{KeyCode::RIGHT, "B01"}, Step{KeyCode::RIGHT, "B02"}, Step{KeyCode::RIGHT, "B02"},
          Step{KeyCode::DOWN, "B12"}, Step{KeyCode::LEFT, "B11"}, Step{KeyCode::UP, "B01"}}) {
        Key(s.mKey);
        EXPECT_EQ(Focused(), s.mThen);
    }
    EXPECT_EQ(mPressed, "");
    Key(KeyCode::RETURN);
    Key(KeyCode::SPACE);
    EXPECT_EQ(mPressed, "B01 B01 ");
    // Used keys never reach the game.
    EXPECT_FALSE(mEngine->GetInput().GetKey(KeyCode::SPACE));
}

TEST_F(UiFocusNavigatorTest, CoveredTouchOnlyAndDisabledButtonsAreSkipped) {
    const auto find = [this](const char* name) {
        return mCanvas->FindInDescendants(name)->GetComponent<engine::UiButton>();
    };
    find("B01")->mNavigable = false;
    find("B02")->mInteractable = false;
    Frames(1);
    Key(KeyCode::RIGHT);
    Key(KeyCode::RIGHT);
    EXPECT_EQ(Focused(), "B11");  // the nearest one to the right is a row down

    // A window over everything: only its own buttons can be reached.
    SceneObject* shade = SceneObject::Create("Shade", mCanvas);
    shade->AddComponent<engine::UiRect>()->SetStretch();
    shade->AddComponent<engine::UiImage>();
    Add(shade, "Yes", {260, 500}, {160, 80});
    engine::UiButton* no = Add(shade, "No", {460, 500}, {160, 80});
    no->mBackButton = true;
    Frames(1);
    EXPECT_EQ(Focused(), "");
    Key(KeyCode::DOWN);
    EXPECT_EQ(Focused(), "Yes");
    Key(KeyCode::UP);
    EXPECT_EQ(Focused(), "Yes");
    Key(KeyCode::ESCAPE);
    EXPECT_EQ(mPressed, "No ");
    EXPECT_FALSE(mEngine->GetInput().GetKey(KeyCode::ESCAPE));
}

TEST_F(UiFocusNavigatorTest, WithoutAnyButtonTheKeysGoToTheGame) {
    mCanvas->SetActive(false);
    Frames(1);
    mPlatform->PushKey(KeyCode::LEFT, true);
    mPlatform->PushKey(KeyCode::ESCAPE, true);
    Frames(1);
    EXPECT_TRUE(mEngine->GetInput().GetKeyDown(KeyCode::LEFT));
    EXPECT_TRUE(mEngine->GetInput().GetKeyDown(KeyCode::ESCAPE));
    EXPECT_EQ(Focused(), "");
}

TEST_F(UiFocusNavigatorTest, TheFocusedButtonIsFramed) {
    Frames(1);
    const size_t plain = mEngine->GetUi().GetDrawList().size();
    Key(KeyCode::DOWN);
    EXPECT_EQ(mEngine->GetUi().GetDrawList().size(), plain + 4);
    mCanvas->FindInDescendants("B00")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(mEngine->GetUi().GetDrawList().size(), plain - 1);
}

TEST_F(UiFocusNavigatorTest, AQuestionStartsAtItsSafeAnswerWhateverKeyComesFirst) {
    SceneObject* shade = SceneObject::Create("Shade", mCanvas);
    shade->AddComponent<engine::UiRect>()->SetStretch();
    shade->AddComponent<engine::UiImage>();
    Add(shade, "Yes", {260, 500}, {160, 80});
    Add(shade, "No", {460, 500}, {160, 80})->mFirstFocus = true;
    Frames(1);
    for (KeyCode first : {KeyCode::RETURN, KeyCode::SPACE, KeyCode::LEFT, KeyCode::RIGHT}) {
        mEngine->GetUi().Reset();
        Frames(1);
        Key(first);
        EXPECT_EQ(Focused(), "No") << static_cast<int>(first);
    }
    EXPECT_EQ(mPressed, "");  // a stray first key never answers
    Key(KeyCode::RETURN);
    EXPECT_EQ(mPressed, "No ");
}

TEST_F(UiFocusNavigatorTest, AButtonsOwnKeyPressesItUntilAWindowCoversIt) {
    engine::UiButton* turn = mCanvas->FindInDescendants("B10")->GetComponent<engine::UiButton>();
    turn->mShortcut = KeyCode::LEFT;
    Frames(1);
    Key(KeyCode::RIGHT);  // shows the focus on B00
    Key(KeyCode::LEFT);
    Key(KeyCode::LEFT);
    EXPECT_EQ(mPressed, "B10 B10 ");
    EXPECT_EQ(Focused(), "B00");  // the focus stays where it was
    EXPECT_FALSE(mEngine->GetInput().GetKey(KeyCode::LEFT));

    SceneObject* shade = SceneObject::Create("Shade", mCanvas);
    shade->AddComponent<engine::UiRect>()->SetStretch();
    shade->AddComponent<engine::UiImage>();
    Add(shade, "Yes", {260, 500}, {160, 80});
    Add(shade, "No", {460, 500}, {160, 80});
    Frames(1);
    Key(KeyCode::RIGHT);
    Key(KeyCode::LEFT);
    EXPECT_EQ(Focused(), "Yes");
    EXPECT_EQ(mPressed, "B10 B10 ");
}

TEST_F(UiFocusNavigatorTest, ATouchOnlyButtonsOwnKeyPressesItThoughTheFocusNeverGoesThere) {
    // A question over a touch area the focus may not reach (the dungeon's down button).
    engine::UiButton* down = Add(mCanvas, "Down", {360, 200}, {200, 120});
    down->mNavigable = false;
    down->mShortcut = KeyCode::DOWN;
    SceneObject* box = SceneObject::Create("Box", mCanvas);
    box->AddComponent<engine::UiRect>()->SetFixed({0, 0}, {0.5f, 0.5f}, {500, 200});
    box->SetLocalPosition({360, 500, 0});
    box->AddComponent<engine::UiImage>();
    Add(box, "Yes", {-100, 0}, {160, 80});
    Add(box, "No", {100, 0}, {160, 80});
    Frames(1);
    Key(KeyCode::RIGHT);
    EXPECT_EQ(Focused(), "Yes");
    Key(KeyCode::DOWN);
    EXPECT_EQ(mPressed, "Down ");
    EXPECT_EQ(Focused(), "Yes");
    EXPECT_FALSE(mEngine->GetInput().GetKey(KeyCode::DOWN));  // used up, not also a game key
    // Covered by a window, it is out of reach of its key as of a finger.
    SceneObject* cover = SceneObject::Create("Cover", mCanvas);
    cover->AddComponent<engine::UiRect>()->SetStretch();
    cover->AddComponent<engine::UiImage>();
    Add(cover, "Close", {360, 800}, {160, 80});
    Frames(1);
    Key(KeyCode::DOWN);
    EXPECT_EQ(mPressed, "Down ");
}

// A shop: the owner's wide speech across the top, a list on the left and its
// piece's actions on the right, lower down. The speech's middle lies a little
// right of the list, but it reaches back over it: it is up, not right.
TEST_F(UiFocusNavigatorTest, AWidePanelReachingBackOverTheFocusIsNotThatWay) {
    SceneObject* shop = SceneObject::Create("Shop", mCanvas);
    shop->AddComponent<engine::UiRect>()->SetStretch();
    shop->AddComponent<engine::UiImage>();  // covers the grid
    Add(shop, "Speech", {360, 1140}, {690, 150});
    engine::UiButton* row = Add(shop, "Row0", {200, 760}, {280, 60});
    Add(shop, "Row1", {200, 680}, {280, 60});
    Add(shop, "Put", {540, 300}, {340, 80});
    struct Step {
        KeyCode mKey;
        const char* mTo;
    };
    const Step steps[] = {
        {KeyCode::RIGHT, "Put"}, {KeyCode::LEFT, "Row1"}, {KeyCode::UP, "Row0"},
        {KeyCode::UP, "Speech"}, {KeyCode::DOWN, "Row0"}, {KeyCode::RIGHT, "Put"},
    };
    Frames(1);
    Key(KeyCode::DOWN);  // shows the focus on the window's first button
    ASSERT_EQ(Focused(), "Speech");
    Key(KeyCode::DOWN);
    ASSERT_EQ(mEngine->GetUi().GetFocusedButton(), row);
    for (const Step& step : steps) {
        Key(step.mKey);
        EXPECT_EQ(Focused(), step.mTo) << "after key " << static_cast<int>(step.mKey);
    }
}
