/*
 * Checks how the maze's on-screen controls read a finger as a turn, a step or a press of the down
 * button, and how their touch areas are laid out. The gesture tests note the hero's grid position,
 * play a drag or a tap, wait for the movement to end and compare with the expected facing and
 * cell. Some call the panel's pointer methods directly, others push events through the platform,
 * so that the area under the finger takes part as well. The layout tests switch input type, hand
 * and layout step, then measure the areas of the chosen hand. The panel and the system settings
 * keep their state between calls, so the order of the switches inside a test matters.
 */
#include <vector>

#include "../MazeSceneFixture.h"
#include "engine/UiRect.h"
#include "game/maze/ui/CmdSimpleConfirm.h"

namespace {

using Layout = TapPositionId::ID;
using Type = InputTypeId::ID;

class ControllPanelTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        // No monster is left to step into the cell ahead, which would stop the hero's step
        // forward.
        ClearMonsters();
    }
    // The layouts have their own sets of areas with the same names, so the search has to start
    // from the right parent. Anything other than LEFT or RIGHT takes the centre set. Callers use
    // the result without a null check, so the name must exist there.
    engine::SceneObject* Area(Layout layout, const char* name) const {
        engine::SceneObject* items = layout == Layout::LEFT    ? Controls().LEFT_POSITION_ITEMS
                                     : layout == Layout::RIGHT ? Controls().RIGHT_POSITION_ITEMS
                                                               : Controls().CENTER_POSITION_ITEMS;
        return items->Find(name);
    }
    // The object must carry a UiRect, as the touch panels and the flash image do.
    static engine::Vec2 Size(engine::SceneObject* object) {
        return object->GetComponent<engine::UiRect>()->GetSize();
    }
    // The facing after quarter turns to the left (negative: right).
    static GridPositionData Turned(GridPositionData position, int turns) {
        // At most one of the two loops runs: 1 turns left once, -1 turns right once, 0 leaves the
        // facing alone. The position came in by value, so the caller's start position is not
        // changed.
        for (int i = 0; i < turns; ++i) {
            position.TurnLeft();
        }
        for (int i = 0; i > turns; --i) {
            position.TurnRight();
        }
        return position;
    }
};

// One gesture fed straight to the panel, with one drag event for each sideways delta.
struct DragCase {
    std::vector<float> mDeltas;
    int mTurns;     // quarter turns to the left (negative: right)
    bool mForward;  // the release fired forward
};

// The deltas of a gesture add up, and a sum beyond 50 to either side turns the hero. Three times
// -40 turns although no single delta reaches 50, and it turns once, not again for the rest.
// Exactly -50 still counts as a tap and steps forward, while -50.5 turns left and 50.5 turns
// right. Going -30 and back by 30 ends at 0, a tap as well.
TEST_F(ControllPanelTest, SwipeRecognition) {
    const DragCase cases[] = {
        {{-30.0f, 30.0f}, 0, true}, {{-120.0f}, 1, false}, {{-40.0f, -40.0f, -40.0f}, 1, false},
        {{-50.0f}, 0, true},        {{-50.5f}, 1, false},  {{50.5f}, -1, false},
    };
    for (const DragCase& c : cases) {
        // The cell ahead must be free, or a tap could not show itself as a step forward. This is
        // repeated for each case because the previous one moved or turned the hero.
        ASSERT_TRUE(FaceFreeCell());
        Seconds(0.5f);
        const GridPositionData start = Hero().GetGridPosition();
        Controls().PointerDown({});
        for (float dx : c.mDeltas) {
            // The first pair stays at zero for all events, so the gesture is told by the delta
            // alone.
            Controls().PointerDrag({{0.0f, 0.0f}, {dx, 0.0f}});
        }
        Controls().PointerUp({});
        // Lets the turn or the step finish before the grid position is read.
        Seconds(0.7f);
        const GridPositionData expected = Turned(start, c.mTurns);
        const GridPositionData now = Hero().GetGridPosition();
        const bool moved = now.mPosX != start.mPosX || now.mPosZ != start.mPosZ;
        EXPECT_EQ(moved, c.mForward) << "first delta " << c.mDeltas.front();
        EXPECT_EQ(now.mDirection, expected.mDirection) << "first delta " << c.mDeltas.front();
    }
}

// One gesture pushed through the platform as screen events, so the area under the finger decides
// who receives it.
struct TouchCase {
    const char* mName;
    const char* mFrom;  // the touch area the finger goes down on; null: the open view
    float mDrag;        // screen pixels sideways
    int mTurns;         // quarter turns to the left
    bool mForward;      // stepped forward
    bool mDown;         // the down button's own tap (its flash)
};

// The down button covers much of where a thumb rests: a swipe from it turns
// as one from the open view does, and only a tap on it is its own.
TEST_F(ControllPanelTest, ASwipeMayStartOnTheTouchAreas) {
    const TouchCase cases[] = {
        {"a swipe from the view", nullptr, -80.0f, 1, false, false},
        {"a tap on the view", nullptr, 0.0f, 0, true, false},
        {"a swipe from the down button", "DownTouchPanel", -80.0f, 1, false, false},
        {"a swipe the other way from it", "DownTouchPanel", 80.0f, -1, false, false},
        {"a tap on the down button", "DownTouchPanel", 0.0f, 0, false, true},
        {"a short drag on it still taps it", "DownTouchPanel", 30.0f, 0, false, true},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(FaceFreeCell());
        // The flash of the previous case has to die out first. The last row follows another tap on
        // the down button and could otherwise pass on that old flash.
        Seconds(1.0f);
        const GridPositionData start = Hero().GetGridPosition();
        const engine::Vec2 at =
            c.mFrom == nullptr ? VIEW_POINT : ScreenCenter(*Area(Layout::CENTER, c.mFrom));
        mPlatform->PushPointerDown(at);
        // The drag arrives in two halves, so -80 comes as -40 and another -40, and the finger is
        // lifted where it ended.
        mPlatform->PushPointerMove({at.x + c.mDrag * 0.5f, at.y});
        mPlatform->PushPointerMove({at.x + c.mDrag, at.y});
        mPlatform->PushPointerUp({at.x + c.mDrag, at.y});
        // One frame hands the events to the controls. The flash is read right after it, because it
        // would be gone by the end of the longer wait below.
        Frames(1);
        EXPECT_EQ(Controls().GetDownBtnFlashCount() > 0.0f, c.mDown);
        Seconds(0.7f);
        const GridPositionData expected = Turned(start, c.mTurns);
        const GridPositionData now = Hero().GetGridPosition();
        EXPECT_EQ(now.mDirection, expected.mDirection);
        // Compares with the very cell ahead of the start, so a move to some other cell, such as a
        // step back, does not count as forward.
        const bool forward = now.mPosX == start.GetNextPosX(start.mDirection, 1) &&
                             now.mPosZ == start.GetNextPosZ(start.mDirection, 1);
        EXPECT_EQ(forward, c.mForward);
    }
}

// The expected geometry for one layout step, with positions and sizes for the centre layout and
// angles for the two one-handed ones.
struct LayoutCase {
    int mAdjust;
    float mCenterLeftX;
    float mCenterRightX;
    engine::Vec2 mCenterDownTap;
    // In both angle pairs the first value belongs to LeftTouchPanel and the second to
    // RightTouchPanel.
    float mLeftAngles[2];
    float mRightAngles[2];
    // Read as the down area's width in the LEFT layout and as its height in the RIGHT one.
    float mFanDownSide;
};

TEST_F(ControllPanelTest, LayoutStepsMoveTurnAndResizeTheAreas) {
    // The values run evenly with the step. For step 3 the centre areas sit at 110 - 3 * 10 = 80 to
    // either side, the down area measures 220 - 3 * 20 = 160 by 180 + 3 * 10 = 210, and the
    // one-handed side is 160 + 3 * 20 = 220.
    const LayoutCase cases[] = {
        {0, -110.0f, 110.0f, {220.0f, 180.0f}, {-5.0f, -75.0f}, {71.0f, 9.0f}, 160.0f},
        {1, -100.0f, 100.0f, {200.0f, 190.0f}, {-10.0f, -70.0f}, {68.0f, 12.0f}, 180.0f},
        {2, -90.0f, 90.0f, {180.0f, 200.0f}, {-15.0f, -65.0f}, {65.0f, 15.0f}, 200.0f},
        {3, -80.0f, 80.0f, {160.0f, 210.0f}, {-20.0f, -60.0f}, {62.0f, 18.0f}, 220.0f},
        {4, -70.0f, 70.0f, {140.0f, 220.0f}, {-25.0f, -55.0f}, {59.0f, 21.0f}, 240.0f},
    };
    for (const LayoutCase& c : cases) {
        Controls().ChangeTapPosition(Type::TAP, Layout::CENTER, c.mAdjust, true);
        EXPECT_FLOAT_EQ(Area(Layout::CENTER, "LeftTouchPanel")->GetLocalPosition().x,
                        c.mCenterLeftX);
        EXPECT_FLOAT_EQ(Area(Layout::CENTER, "RightTouchPanel")->GetLocalPosition().x,
                        c.mCenterRightX);
        EXPECT_FLOAT_EQ(Size(Area(Layout::CENTER, "DownTouchPanel")).x, c.mCenterDownTap.x);
        EXPECT_FLOAT_EQ(Size(Area(Layout::CENTER, "DownTouchPanel")).y, c.mCenterDownTap.y);
        Controls().ChangeTapPosition(Type::SWIPE, Layout::CENTER, c.mAdjust, true);
        // With SWIPE the side areas go away and the down area is 320 wide whatever the step.
        EXPECT_FLOAT_EQ(Size(Area(Layout::CENTER, "DownTouchPanel")).x, 320.0f);
        EXPECT_FALSE(Area(Layout::CENTER, "LeftTouchPanel")->IsActiveSelf());
        Controls().ChangeTapPosition(Type::TAP, Layout::LEFT, c.mAdjust, true);
        // Angles are expected with their sign, as -5 and not as 355.
        EXPECT_FLOAT_EQ(Area(Layout::LEFT, "LeftTouchPanel")->GetLocalEulerAngles().z,
                        c.mLeftAngles[0]);
        EXPECT_FLOAT_EQ(Area(Layout::LEFT, "RightTouchPanel")->GetLocalEulerAngles().z,
                        c.mLeftAngles[1]);
        EXPECT_FLOAT_EQ(Size(Area(Layout::LEFT, "DownTouchPanel")).x, c.mFanDownSide);
        Controls().ChangeTapPosition(Type::TAP, Layout::RIGHT, c.mAdjust, true);
        EXPECT_FLOAT_EQ(Area(Layout::RIGHT, "LeftTouchPanel")->GetLocalEulerAngles().z,
                        c.mRightAngles[0]);
        EXPECT_FLOAT_EQ(Area(Layout::RIGHT, "RightTouchPanel")->GetLocalEulerAngles().z,
                        c.mRightAngles[1]);
        EXPECT_FLOAT_EQ(Size(Area(Layout::RIGHT, "DownTouchPanel")).y, c.mFanDownSide);
        EXPECT_TRUE(Controls().RIGHT_POSITION_ITEMS->IsActiveSelf());
        EXPECT_FALSE(Controls().LEFT_POSITION_ITEMS->IsActiveSelf());
        EXPECT_FALSE(Controls().CENTER_POSITION_ITEMS->IsActiveSelf());
    }
    // The last switch in the loop was RIGHT with step 4, and that is what the settings must hold.
    EXPECT_EQ(Global::Instance().GetSystemSD().GetTapPositionId(), Layout::RIGHT);
    EXPECT_EQ(Global::Instance().GetSystemSD().mTapAreaAdjustValue, 4);
}

// The flash is an image of its own, so it has to be moved and resized with each change of layout.
// It is compared by its centre on the screen because local positions depend on the parent.
TEST_F(ControllPanelTest, FlashCoversTheShownDownButton) {
    for (Layout layout : {Layout::CENTER, Layout::LEFT, Layout::RIGHT}) {
        Controls().ChangeTapPosition(Type::TAP, layout, 2, false);
        Frames(1);
        engine::SceneObject* down = Area(layout, "DownTouchPanel");
        engine::SceneObject* flash = Controls().IMG_DOWN_BTN_FLASH->GetSceneObject();
        const engine::Vec2 a = ScreenCenter(*down);
        const engine::Vec2 b = ScreenCenter(*flash);
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
        EXPECT_FLOAT_EQ(Size(flash).x, Size(down).x);
        EXPECT_FLOAT_EQ(Size(flash).y, Size(down).y);
    }
    EXPECT_EQ(Controls().IMG_DOWN_BTN_FLASH->mType, engine::UiImage::Type::SIMPLE);
}

TEST_F(ControllPanelTest, SwitchingToTapShowsTheSideAreas) {
    // Starting from SWIPE matters: the down area has to shrink from 320 to the 160 by 210 of step
    // 3 and make room for the side areas.
    Controls().ChangeTapPosition(Type::SWIPE, Layout::CENTER, 3, true);
    EXPECT_FLOAT_EQ(Size(Area(Layout::CENTER, "DownTouchPanel")).x, 320.0f);
    Controls().ChangeTapPosition(Type::TAP, Layout::CENTER, 3, true);
    EXPECT_FLOAT_EQ(Size(Area(Layout::CENTER, "DownTouchPanel")).x, 160.0f);
    EXPECT_FLOAT_EQ(Size(Area(Layout::CENTER, "DownTouchPanel")).y, 210.0f);
    Frames(1);
    // The side areas take taps: the left one turns the hero.
    const DirectionId::ID facing = Hero().GetDirection();
    Click("ControllPanel/ButtonPanel/CenterPositionItems/LeftTouchPanel");
    Seconds(0.5f);
    GridPositionData expected = Hero().GetGridPosition();
    // The hero has already turned, so the old facing is put back before TurnLeft works out the one
    // expected.
    expected.mDirection = facing;
    expected.TurnLeft();
    EXPECT_EQ(Hero().GetDirection(), expected.mDirection);
}

TEST_F(ControllPanelTest, DownLabelFollowsTheQuestionAndFlashes) {
    using S = ControllPanel::DOWN_BTN_STATE;
    ControllPanel& panel = Controls();
    panel.ChangeDownButtonLabel(S::TAKE, true);
    EXPECT_FLOAT_EQ(panel.GetDownBtnFlashCount(), 1.0f);
    // The count is not in seconds: it starts at 1 and is used up within half a second.
    Seconds(0.5f);
    EXPECT_LE(panel.GetDownBtnFlashCount(), 0.0f);
    panel.ChangeDownButtonLabel(S::TAKE, true);  // same state: no flash
    EXPECT_LE(panel.GetDownBtnFlashCount(), 0.0f);
    // Changing only the hand keeps the label and does not flash.
    panel.ChangeTapPosition(Type::TAP, Layout::LEFT, 3, true);
    // The layouts have separate label objects, so the switch has to write the current label into
    // the one now shown.
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/LeftPositionItems/DownTouchPanel"), "ＴＡＫＥ");
    EXPECT_LE(panel.GetDownBtnFlashCount(), 0.0f);
    panel.ChangeDownButtonLabel(S::STAIRS, true);
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/LeftPositionItems/DownTouchPanel"), "ＹＥＳ");
    panel.TapDown();
    // A tap sets the count to 0.5; it does not add to what the change to STAIRS left.
    EXPECT_FLOAT_EQ(panel.GetDownBtnFlashCount(), 0.5f);
    SetEnglish(false);
    // The label is written in the language of the moment, so it turns Japanese with this change of
    // state.
    panel.ChangeDownButtonLabel(S::SKILL, false);
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/LeftPositionItems/DownTouchPanel"), "さがる");
}

}  // namespace
