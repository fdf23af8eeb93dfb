/*
 * Puts widgets under one canvas, queues touches, keys and text on the fixture's platform, and
 * checks what the UI made of them. Queued events have no effect until a frame runs, so the checks
 * come after Frames or Tap, which runs a frame itself. Widgets answer through callbacks that write
 * into locals of the test body, so those locals must outlive the frames in which the widgets can
 * still be hit. Siblings made later lie in front, which is how the tests stack one button over
 * another. The table-driven tests also need quiet frames between cases, because the UI remembers
 * recent clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiPointerArea.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/UiTextEntry.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

class UiSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mCanvas = SceneObject::Create("Canvas");
        mCanvas->AddComponent<engine::UiCanvas>();
    }

    // A button of the given size centred at a canvas point (y up).
    SceneObject* AddButton(SceneObject* parent, const char* name, Vec2 center, Vec2 size,
                           int* clicks) {
        SceneObject* o = SceneObject::Create(name, parent);
        // Anchored to the parent's lower-left corner with its own middle as the pivot, so the
        // local position is the centre: {360, 640} with size {100, 100} covers 310 to 410 across
        // and 590 to 690 up.
        o->AddComponent<engine::UiRect>()->SetFixed({0, 0}, {0.5f, 0.5f}, size);
        o->SetLocalPosition({center.x, center.y, 0});
        o->AddComponent<engine::UiImage>();
        // The callback keeps the bare pointer, so the counter must live as long as the button can
        // be clicked. Some tests replace the callback and then the counter stays untouched.
        o->AddComponent<engine::UiButton>()->mOnClick = [clicks] { ++*clicks; };
        return o;
    }

    // Press and release are queued together and handled in order within a single frame. A tap thus
    // costs exactly one frame, which the burst timing below counts on.
    void Tap(Vec2 screen) {
        mPlatform->PushPointerDown(screen);
        mPlatform->PushPointerUp(screen);
        Frames(1);
    }

    SceneObject* mCanvas = nullptr;
};

TEST_F(UiSystemTest, HitTestPicksFrontMostWidget) {
    int back = 0;
    int front = 0;
    // Front is made second and so lies on top where the two overlap. It covers 310 to 410 across,
    // so the tap at 200 misses it but still falls within Back's 160 to 560.
    AddButton(mCanvas, "Back", {360, 640}, {400, 400}, &back);
    AddButton(mCanvas, "Front", {360, 640}, {100, 100}, &front);
    // The screen is the 720 x 1280 reference; canvas y is up, screen y down.
    Tap({360, 640});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Tap({200, 640});
    EXPECT_EQ(back, 1);
}

TEST_F(UiSystemTest, InactiveParentHidesChildrenFromHits) {
    int back = 0;
    int front = 0;
    AddButton(mCanvas, "Back", {360, 640}, {400, 400}, &back);
    SceneObject* group = SceneObject::Create("Group", mCanvas);
    AddButton(group, "Front", {360, 640}, {100, 100}, &front);
    // Only the group is switched off, not the button in it, so the hit test has to respect the
    // state of the parents too.
    group->SetActive(false);
    Tap({360, 640});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 1);
}

TEST_F(UiSystemTest, ClickNeedsReleaseOverTheSameButton) {
    int clicks = 0;
    AddButton(mCanvas, "Button", {360, 640}, {100, 100}, &clicks);
    mPlatform->PushPointerDown({360, 640});
    // The button reaches from 310 to 410 across, so a release at 600 is well outside it, and the
    // press alone must not count.
    mPlatform->PushPointerMove({600, 100});
    mPlatform->PushPointerUp({600, 100});
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiSystemTest, PointerAreaReportsDragDeltasInScreenPixels) {
    SceneObject* area = SceneObject::Create("Area", mCanvas);
    area->AddComponent<engine::UiRect>()->SetStretch();
    // The image is fully transparent, yet the touch must land on the area: being hit does not
    // depend on being visible.
    area->AddComponent<engine::UiImage>()->mColor.a = 0.0f;
    auto* pointer = area->AddComponent<engine::UiPointerArea>();
    std::vector<float> deltas;
    int downs = 0;
    int ups = 0;
    pointer->mOnDown = [&](const engine::UiPointerEvent&) { ++downs; };
    pointer->mOnDrag = [&](const engine::UiPointerEvent& e) { deltas.push_back(e.mDelta.x); };
    pointer->mOnUp = [&](const engine::UiPointerEvent&) { ++ups; };
    // At half the reference size a pixel is two canvas units, so deltas in canvas units would come
    // out as 60 and -40. The moves from 100 to 130 to 110 must give 30 and -20, reported one by
    // one although they share a frame, not summed to 10.
    mPlatform->SetScreenSize({360, 640});
    mPlatform->PushPointerDown({100, 300});
    mPlatform->PushPointerMove({130, 300});
    mPlatform->PushPointerMove({110, 310});
    mPlatform->PushPointerUp({110, 310});
    Frames(1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(deltas, (std::vector<float>{30.0f, -20.0f}));
}

struct WatchCase {
    const char* mName;
    bool mWatches;
    float mTakeOverAt;  // the area takes the touch once dragged this far; 0: never
    const char* mSeen;  // by the area: Down, Move (drag), Up
    int mClicks;
};

TEST_F(UiSystemTest, AnAreaMaySeeTheTouchesOnItsButtonsAndTakeThemOver) {
    const WatchCase cases[] = {
        {"not watching", false, 0.0f, "", 1},
        {"watching a drag", true, 0.0f, "DMMU", 1},
        {"taking it over", true, 30.0f, "DMMU", 0},
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.mName);
        SceneObject* surface = SceneObject::Create("Surface", mCanvas);
        surface->AddComponent<engine::UiRect>()->SetStretch();
        auto* area = surface->AddComponent<engine::UiPointerArea>();
        area->mSeesButtonTouches = c.mWatches;
        std::string seen;
        float dragged = 0.0f;
        area->mOnDown = [&](const engine::UiPointerEvent&) { seen += "D"; };
        area->mOnDrag = [&](const engine::UiPointerEvent& e) {
            seen += "M";
            dragged += e.mDelta.x;
            // With a limit of 30 the first move brings the sum to 20 and changes nothing; the
            // second brings it to 40 and takes the touch. The area still gets its U afterwards,
            // while the button loses both its pressed look and its click.
            if (c.mTakeOverAt > 0.0f && dragged >= c.mTakeOverAt) {
                mEngine->GetUi().TakeTouchFromButton();
            }
        };
        area->mOnUp = [&](const engine::UiPointerEvent&) { seen += "U"; };
        int clicks = 0;
        SceneObject* button = AddButton(surface, "Button", {360, 640}, {300, 100}, &clicks);
        // Down, two moves of 20 and up, all within the button.
        mPlatform->PushPointerDown({300, 640});
        mPlatform->PushPointerMove({320, 640});
        mPlatform->PushPointerMove({340, 640});
        // A frame runs while the finger is still down, so the pressed state can be read after the
        // moves and before the release.
        Frames(1);
        EXPECT_EQ(button->GetComponent<engine::UiButton>()->IsPressed(), c.mTakeOverAt == 0.0f);
        mPlatform->PushPointerUp({340, 640});
        Frames(1);
        EXPECT_EQ(seen, c.mSeen);
        EXPECT_EQ(clicks, c.mClicks);
        // The callbacks refer to locals of this pass, so the surface has to be gone before they go
        // out of scope.
        SceneObject::Destroy(surface);
        Frames(60);  // the next case's button takes this one's spot: not within a burst
    }
}

struct BurstCase {
    const char* mName;
    bool mClickCloses;  // the click hides the window (else it opens one over the button)
    float mGap;         // seconds between the taps after the click
    int mTaps;          // taps after the click
    float mOffsetX;     // screen pixels of the later taps from the button's middle
    int mReachedBelow;  // clicks of what took the spot
};

// A question's answer closes it and shows the list below; a button opens a
// question over itself. Fast taps after the click are meant for the button.
TEST_F(UiSystemTest, FastTapsAfterAClickDoNotReachWhatTookTheButtonsSpot) {
    // A gap of 0.28 s is 17 frames, so those five taps come about 0.28, 0.57, 0.85, 1.13 and 1.42
    // s after the click. Only the last two get through: steady tapping holds the spot for about a
    // second, not for as long as it goes on. A single gap of 0.35 s is already pause enough.
    const BurstCase cases[] = {
        {"a double tap on a closing answer", true, 0.1f, 1, 0.0f, 0},
        {"six fast taps", true, 0.05f, 5, 0.0f, 0},
        {"a burst of a human's pace", true, 0.2f, 4, 0.0f, 0},
        {"a tap after a pause", true, 0.35f, 1, 0.0f, 1},
        {"taps going on past a second", true, 0.28f, 5, 0.0f, 2},
        {"a tap beside the answer", true, 0.05f, 1, 160.0f, 1},
        {"a double tap on a button opening a question", false, 0.1f, 1, 0.0f, 0},
        {"the question answered after a pause", false, 0.35f, 1, 0.0f, 1},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.mName);
        int first = 0;    // clicks of the button the burst began on
        int reached = 0;  // clicks of what took its spot
        int unused = 0;
        SceneObject* screen = SceneObject::Create("Screen", mCanvas);
        screen->AddComponent<engine::UiRect>()->SetStretch();
        auto* list = AddButton(screen, "List", {360, 640}, {600, 100}, &unused)
                         ->GetComponent<engine::UiButton>();
        SceneObject* window = SceneObject::Create("Window", screen);
        window->AddComponent<engine::UiRect>()->SetStretch();
        auto* answer = AddButton(window, "Answer", {360, 640}, {200, 100}, &unused)
                           ->GetComponent<engine::UiButton>();
        // The window is made after the list and covers it while active. In a closing case it
        // starts open, so the first tap hits the answer; otherwise it starts hidden and the first
        // tap hits the list.
        window->SetActive(c.mClickCloses);
        if (c.mClickCloses) {
            answer->mOnClick = [&] { ++first, window->SetActive(false); };
            list->mOnClick = [&] { ++reached; };
        } else {
            list->mOnClick = [&] { ++first, window->SetActive(true); };
            answer->mOnClick = [&] { ++reached; };
        }
        Tap({360, 640});
        ASSERT_EQ(first, 1);
        // The half rounds to the nearest frame instead of cutting down: 0.28 s is 16.8 frames and
        // becomes 17.
        const int gapFrames = static_cast<int>(c.mGap * 60.0f + 0.5f);
        for (int i = 0; i < c.mTaps; ++i) {
            // Tap adds a frame of its own, so one is left out here: a gap of 0.1 s is 6 frames, 5
            // idle and the tap's.
            Frames(gapFrames - 1);
            // An offset of 160 puts the tap at 520, past the answer's right edge at 460 but inside
            // the list, which reaches to 660. Being fast does not block a tap that lands
            // elsewhere.
            Tap({360 + c.mOffsetX, 640});
        }
        EXPECT_EQ(reached, c.mReachedBelow);
        SceneObject::Destroy(screen);
        Frames(60);
    }
}

TEST_F(UiSystemTest, TheSameButtonTappedFastClicksEveryTime) {
    int clicks = 0;
    AddButton(mCanvas, "Arrow", {360, 640}, {100, 100}, &clicks);
    // These taps are one frame apart, far closer than in the bursts above, but nothing new has
    // taken the spot, so none may be swallowed.
    for (int i = 0; i < 5; ++i) {
        Tap({360, 640});
    }
    EXPECT_EQ(clicks, 5);
}

TEST_F(UiSystemTest, CanvasScalesToWindowAndAnchorsFollowEdges) {
    mPlatform->SetScreenSize({540, 1280});  // narrower than the reference
    int clicks = 0;
    SceneObject* b = AddButton(mCanvas, "TopRight", {-50, -50}, {100, 100}, &clicks);
    auto* rect = b->GetComponent<engine::UiRect>();
    // Moving both anchors to the top-right corner turns the position {-50, -50} into an offset
    // inward from there, so the button fills the corner exactly.
    rect->mAnchorMin = rect->mAnchorMax = {1, 1};
    Frames(1);
    // Scale 0.75: the canvas is 720 x 1706.67 units; the button sits 50 units
    // (37.5 px) in from the top-right corner.
    Tap({540 - 37.5f, 37.5f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSystemTest, GroupOpacityMultipliesDown) {
    SceneObject* group = SceneObject::Create("Group", mCanvas);
    // The group has no image, so the label is the only thing drawn, and its alpha must be 0.5 *
    // 0.5 = 0.25.
    group->AddComponent<engine::UiRect>()->mAlpha = 0.5f;
    SceneObject* label = SceneObject::Create("Label", group);
    auto* text = label->AddComponent<engine::UiText>();
    text->mColor.a = 0.5f;
    Frames(1);
    const auto& items = mEngine->GetUi().GetDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].mColor.a, 0.25f);
}

TEST_F(UiSystemTest, TextEntryTakesTypedTextWithinItsLimit) {
    SceneObject* field = SceneObject::Create("Field", mCanvas);
    field->AddComponent<engine::UiRect>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80});
    field->AddComponent<engine::UiImage>();
    auto* entry = field->AddComponent<engine::UiTextEntry>();
    // The limit counts characters, not bytes: the four kana fill it although each takes several
    // bytes in UTF-8, and the AB behind them is dropped.
    entry->mCharacterLimit = 4;
    std::string ended;
    entry->mOnEndEdit = [&](const std::string& s) { ended = s; };
    Tap({360, 640});
    EXPECT_TRUE(entry->IsFocused());
    EXPECT_TRUE(mPlatform->IsTextInputOn());
    // The input method is told where the field is, so its candidates sit beside it.
    const engine::Rect2& area = mPlatform->GetTextInputArea();
    // The 400 x 80 field sits around the middle {360, 640} at scale 1, hence 160 to 560 and 600 to
    // 680.
    EXPECT_FLOAT_EQ(area.mMin.x, 160.0f);
    EXPECT_FLOAT_EQ(area.mMin.y, 600.0f);
    EXPECT_FLOAT_EQ(area.mMax.x, 560.0f);
    EXPECT_FLOAT_EQ(area.mMax.y, 680.0f);
    mPlatform->PushText("ゆうしゃAB");
    mPlatform->PushKey(engine::KeyCode::RETURN, true);
    Frames(1);
    EXPECT_EQ(ended, "ゆうしゃ");
    EXPECT_FALSE(entry->IsFocused());
}

TEST_F(UiSystemTest, OnlyAKeyOutsideTypingTellsThatKeysAreInUse) {
    SceneObject* field = SceneObject::Create("Field", mCanvas);
    field->AddComponent<engine::UiRect>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80});
    field->AddComponent<engine::UiImage>();
    field->AddComponent<engine::UiTextEntry>();
    const engine::Input& input = mEngine->GetInput();
    // Taps, the phone's back key and a name typed on the phone's keyboard are no sign.
    Tap({360, 640});
    mPlatform->PushText("AB");
    mPlatform->PushKey(engine::KeyCode::BACKSPACE, true);
    mPlatform->PushKey(engine::KeyCode::BACKSPACE, false);
    // Return ends the typing, so the Escape after it arrives with no field focused and has to be
    // exempt in its own right.
    mPlatform->PushKey(engine::KeyCode::RETURN, true);
    mPlatform->PushKey(engine::KeyCode::RETURN, false);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, true);
    mPlatform->PushKey(engine::KeyCode::ESCAPE, false);
    Frames(1);
    EXPECT_FALSE(input.HasUsedKeys());
    // Any other key is, even one the focus navigation uses up.
    mPlatform->PushKey(engine::KeyCode::LEFT, true);
    Frames(1);
    EXPECT_TRUE(input.HasUsedKeys());
    // The sign stays once given: neither releasing the key nor going back to touch clears it.
    mPlatform->PushKey(engine::KeyCode::LEFT, false);
    Tap({360, 640});
    EXPECT_TRUE(input.HasUsedKeys());
}

TEST_F(UiSystemTest, DestroyingTheFocusedOrPressedWidgetDropsItsReferences) {
    SceneObject* field = SceneObject::Create("Field", mCanvas);
    field->AddComponent<engine::UiRect>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80});
    field->AddComponent<engine::UiImage>();
    field->AddComponent<engine::UiTextEntry>();
    Tap({360, 640});
    ASSERT_NE(mEngine->GetUi().GetFocusedEntry(), nullptr);
    SceneObject::Destroy(field);
    Frames(2);
    EXPECT_EQ(mEngine->GetUi().GetFocusedEntry(), nullptr);
    EXPECT_FALSE(mPlatform->IsTextInputOn());
    // Text and a key with no field left to take them: the frame has to get through without
    // reaching for the destroyed entry.
    mPlatform->PushText("AB");
    mPlatform->PushKey(engine::KeyCode::BACKSPACE, true);
    Frames(1);

    int ups = 0;
    SceneObject* area = SceneObject::Create("Area", mCanvas);
    area->AddComponent<engine::UiRect>()->SetStretch();
    area->AddComponent<engine::UiImage>();
    area->AddComponent<engine::UiPointerArea>()->mOnUp = [&](const engine::UiPointerEvent&) {
        ++ups;
    };
    // The press gets its own frame, so the area is already holding the touch when it is destroyed.
    // The later move and release then have no receiver, and the callback must stay silent.
    mPlatform->PushPointerDown({100, 300});
    Frames(1);
    SceneObject::Destroy(area);
    Frames(1);
    mPlatform->PushPointerMove({130, 300});
    mPlatform->PushPointerUp({130, 300});
    Frames(1);
    EXPECT_EQ(ups, 0);
}

}  // namespace
