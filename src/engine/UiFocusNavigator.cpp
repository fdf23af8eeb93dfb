/*
 * Turns key presses into focus moves and clicks on the buttons in the interface's current draw
 * list. Each action calls FindTargets again, so the only state kept between keys is the focused
 * button, and that is looked up among the fresh targets before it is used. Targets stay in draw
 * order, back to front, so walking them from the end gives the front-most button first. HandleKey
 * tries the buttons' own keys before focus movement, and AppendFrame adds the visible frame after
 * the interface's items have been gathered.
 */
#include "engine/UiFocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiSystem.h"

namespace engine {

namespace {

constexpr Color FRAME_COLOR{1.0f, 0.86f, 0.3f, 1.0f};

Rect2 ScreenBounds(const UiDrawItem& item) {
    // Starts inside out, so the first corner sets both ends of the box.
    Rect2 bounds{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                 {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // All four corners are mapped because the screen map flips y and may rotate: the local minimum
    // need not be the minimum on screen.
    for (const Vec2 corner :
         {item.mRect.mMin, item.mRect.mMax, Vec2{item.mRect.mMin.x, item.mRect.mMax.y},
          Vec2{item.mRect.mMax.x, item.mRect.mMin.y}}) {
        const Vec2 p = item.mToScreen.Apply(corner);
        bounds.mMin = {std::min(bounds.mMin.x, p.x), std::min(bounds.mMin.y, p.y)};
        bounds.mMax = {std::max(bounds.mMax.x, p.x), std::max(bounds.mMax.y, p.y)};
    }
    return bounds;
}

Vec2 Center(const Rect2& r) {
    return {(r.mMin.x + r.mMax.x) * 0.5f, (r.mMin.y + r.mMax.y) * 0.5f};
}

}  // namespace

UiFocusNavigator::UiFocusNavigator() {
    mFrameImage.mColor = FRAME_COLOR;
}

std::vector<UiFocusNavigator::Target> UiFocusNavigator::FindTargets(const UiSystem& ui,
                                                                    bool withTouchOnly) {
    std::vector<Target> targets;
    for (const UiDrawItem& item : ui.GetDrawList()) {
        if (!item.mRaycastTarget || item.mObject == nullptr) {
            continue;
        }
        auto* button = const_cast<SceneObject*>(item.mObject)->GetComponent<UiButton>();
        // An object with both an image and a text has several draw items; the lookup keeps its
        // button from being listed twice.
        if (button == nullptr || !button->mInteractable ||
            (!button->mNavigable && !withTouchOnly) || Find(targets, button) != nullptr) {
            continue;
        }
        // Only what a finger could press: its middle is not covered.
        const Rect2 screen = ScreenBounds(item);
        if (ui.PressableAt(Center(screen)) == item.mObject) {
            targets.push_back({button, screen});
        }
    }
    return targets;
}

// Compares addresses only, so null or a button no longer listed just gives null. The result points
// into the given vector and lasts only as long as it does.
const UiFocusNavigator::Target* UiFocusNavigator::Find(const std::vector<Target>& targets,
                                                       const UiButton* button) {
    for (const Target& t : targets) {
        if (t.mButton == button) {
            return &t;
        }
    }
    return nullptr;
}

const UiFocusNavigator::Target* UiFocusNavigator::DefaultOf(const std::vector<Target>& targets) {
    if (targets.empty()) {
        return nullptr;
    }
    // A button marked as the place to start wins, the front-most first.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->mButton->mFirstFocus) {
            return &*it;
        }
    }
    // Else the front-most button belongs to the window on top; start at its first.
    const SceneObject* group = targets.back().mButton->GetSceneObject()->GetParent();
    for (const Target& t : targets) {
        if (t.mButton->GetSceneObject()->GetParent() == group) {
            return &t;
        }
    }
    return &targets.back();
}

// A wide panel whose middle lies a little that way but which reaches back
// over the focused button is not that way: its near edge must pass the
// button's middle.
bool UiFocusNavigator::BeginsPast(const Rect2& target, Vec2 from, Vec2 way) {
    const float nearEdge = way.x > 0.0f   ? target.mMin.x - from.x
                           : way.x < 0.0f ? from.x - target.mMax.x
                           : way.y > 0.0f ? target.mMin.y - from.y
                                          : from.y - target.mMax.y;
    return nearEdge > 0.0f;
}

const UiFocusNavigator::Target* UiFocusNavigator::Nearest(const std::vector<Target>& targets,
                                                          const Target& from, Vec2 way) {
    const Vec2 start = Center(from.mScreen);
    const Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        if (t.mButton == from.mButton) {
            continue;
        }
        const Vec2 to = Center(t.mScreen);
        // The dot product is the distance along the way, the cross product the distance off it.
        // Going right from (100, 100), a button at (160, 120) scores 60 + 2 * 20 = 100 and loses
        // to one at (190, 100), which scores 90.
        const float along = (to.x - start.x) * way.x + (to.y - start.y) * way.y;
        const float across = std::fabs((to.x - start.x) * way.y - (to.y - start.y) * way.x);
        if (along <= 1.0f || !BeginsPast(t.mScreen, start, way)) {
            continue;
        }
        // Straight on beats a shorter hop to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = &t;
        }
    }
    return best;
}

bool UiFocusNavigator::FocusDefault(const UiSystem& ui) {
    const std::vector<Target> targets = FindTargets(ui);
    const Target* first = DefaultOf(targets);
    mFocused = first != nullptr ? first->mButton : nullptr;
    return first != nullptr;
}

bool UiFocusNavigator::Move(const UiSystem& ui, Vec2 way) {
    const std::vector<Target> targets = FindTargets(ui);
    if (targets.empty()) {
        mFocused = nullptr;
        return false;
    }
    const Target* from = Find(targets, mFocused);
    // With no usable focus yet, the first arrow only shows where it is, whichever direction was
    // pressed.
    if (from == nullptr) {
        mFocused = DefaultOf(targets)->mButton;
        return true;
    }
    // With nothing that way the focus stays put, yet the key counts as used, so the game does not
    // also act on it.
    if (const Target* next = Nearest(targets, *from, way)) {
        mFocused = next->mButton;
    }
    return true;
}

bool UiFocusNavigator::Press(const UiSystem& ui) {
    const std::vector<Target> targets = FindTargets(ui);
    // Gives false when there is no button to focus, which leaves the key to the game.
    if (Find(targets, mFocused) == nullptr) {
        // The first press shows where the focus is; the next one presses.
        return FocusDefault(ui);
    }
    mFocused->Click();
    return true;
}

bool UiFocusNavigator::PressBack(const UiSystem& ui) {
    const std::vector<Target> targets = FindTargets(ui);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->mButton->mBackButton) {
            it->mButton->Click();
            return true;
        }
    }
    return false;
}

bool UiFocusNavigator::PressShortcut(const UiSystem& ui, KeyCode key) {
    // A touch-only area never takes the focus, but its own key still presses it.
    const std::vector<Target> targets = FindTargets(ui, true);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->mButton->mShortcut == key) {
            it->mButton->Click();
            return true;
        }
    }
    return false;
}

bool UiFocusNavigator::HandleKey(KeyCode key, const UiSystem& ui) {
    // Buttons without a shortcut hold UNKNOWN, so without this check an unknown key would press
    // the front-most of them. Going first lets a shortcut on an arrow win over moving the focus.
    if (key != KeyCode::UNKNOWN && PressShortcut(ui, key)) {
        return true;
    }
    switch (key) {
        case KeyCode::LEFT:
            return Move(ui, {-1.0f, 0.0f});
        case KeyCode::RIGHT:
            return Move(ui, {1.0f, 0.0f});
        case KeyCode::UP:
            // Targets are measured in screen pixels with y down, so up is negative.
            return Move(ui, {0.0f, -1.0f});
        case KeyCode::DOWN:
            return Move(ui, {0.0f, 1.0f});
        case KeyCode::RETURN:
        case KeyCode::SPACE:
            return Press(ui);
        case KeyCode::ESCAPE:
            return PressBack(ui);
        default:
            return false;
    }
}

void UiFocusNavigator::AppendFrame(const UiSystem& ui, std::vector<UiDrawItem>& drawList) {
    if (mFocused == nullptr) {
        return;
    }
    const std::vector<Target> targets = FindTargets(ui);
    const Target* focused = Find(targets, mFocused);
    if (focused == nullptr) {
        mFocused = nullptr;
        return;
    }
    const Rect2 r = focused->mScreen;
    const float w = FRAME_PIXELS;
    // The top and bottom bars include the corners and the side bars fit between them, so none
    // overlap. For a button from (100, 50) to (200, 90) the top bar runs from (96, 46) to (204,
    // 50), the left one from (96, 50) to (100, 90).
    const Rect2 edges[] = {{{r.mMin.x - w, r.mMin.y - w}, {r.mMax.x + w, r.mMin.y}},
                           {{r.mMin.x - w, r.mMax.y}, {r.mMax.x + w, r.mMax.y + w}},
                           {{r.mMin.x - w, r.mMin.y}, {r.mMin.x, r.mMax.y}},
                           {{r.mMax.x, r.mMin.y}, {r.mMax.x + w, r.mMax.y}}};
    for (const Rect2& edge : edges) {
        UiDrawItem item;
        item.mKind = UiDrawItem::Kind::IMAGE;
        // The item keeps the address of this member, so the navigator must outlive the draw list's
        // use.
        item.mImage = &mFrameImage;
        item.mColor = mFrameImage.mColor;
        item.mToScreen = Affine2{};
        item.mRect = edge;
        drawList.push_back(item);
    }
}

}  // namespace engine
