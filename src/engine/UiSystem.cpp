/*
 * Builds a flat list of what the interface draws, then answers input from that same list. Rebuild
 * walks the canvases by sort order and adds each object before its children, so later items lie in
 * front and hit tests search from the end. Pointer and navigation calls rebuild first where the
 * scene may have changed since the last frame. A press remembers the object that handles it from
 * PointerDown to PointerUp, which clicks a button only if the release reaches the same object.
 * ForgetDestroyed and Reset drop the kept pointers when their objects go away.
 */
#include "engine/UiSystem.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiLayout.h"
#include "engine/UiPointerArea.h"
#include "engine/UiText.h"
#include "engine/UiTextEntry.h"

namespace engine {

namespace {
// Taps on the spot of a button that went away (or got covered), each within
// this of the one before, are one burst of taps meant for that button...
constexpr double kTapBurstGapSeconds = 0.3;
// ...up to this long after its click; a tap keeps trying longer than a burst.
constexpr double kTapBurstLongestSeconds = 1.0;
}  // namespace

void UiSystem::Rebuild(SceneWorld& world, Vec2 screenSize) {
    mWorld = &world;
    mScreenSize = screenSize;
    mDrawList.clear();
    mCanvases.clear();
    for (UiCanvas* canvas : world.GetLists().GetCanvases()) {
        if (canvas->GetSceneObject()->TakesPartInFrame()) {
            mCanvases.push_back(canvas);
        }
    }
    // Stable, so canvases with equal sort orders keep the order of the list.
    std::stable_sort(mCanvases.begin(), mCanvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->mSortOrder < b->mSortOrder;
    });
    for (UiCanvas* canvas : mCanvases) {
        canvas->UpdateForScreen(screenSize.x, screenSize.y);
        const float s = canvas->GetScale();
        // Flips y, since canvas units go up and screen pixels down: at scale 2 on a screen 1000
        // high, (10, 20) lands at (20, 960).
        const Affine2 canvasToScreen{s, 0.0f, 0.0f, -s, 0.0f, screenSize.y};
        AddItems(*canvas->GetSceneObject(), UiLayout::PlaceCanvas(*canvas), canvasToScreen, s);
    }
    // Has to come last: it finds the focused button through the finished list, and its frame must
    // lie over everything else.
    mNavigator.AppendFrame(*this, mDrawList);
}

bool UiSystem::NavigateKey(KeyCode key) {
    // Code run since the last frame may have opened or closed windows; the focus must see the
    // present ones.
    if (mWorld != nullptr) {
        Rebuild(*mWorld, mScreenSize);
    }
    return mNavigator.HandleKey(key, *this);
}

bool UiSystem::FocusDefault() {
    if (mWorld != nullptr) {
        Rebuild(*mWorld, mScreenSize);
    }
    return mNavigator.FocusDefault(*this);
}

void UiSystem::AddItems(const SceneObject& object, const UiPlacement& placement,
                        const Affine2& canvasToScreen, float scale) {
    for (const auto& c : object.GetComponents()) {
        UiDrawItem item;
        if (auto* image = ComponentCast<UiImage>(c.get())) {
            item.mKind = UiDrawItem::Kind::IMAGE;
            item.mImage = image;
            item.mColor = image->mColor;
            item.mRaycastTarget = image->mRaycastTarget;
        } else if (auto* text = ComponentCast<UiText>(c.get())) {
            item.mKind = UiDrawItem::Kind::TEXT;
            item.mText = text;
            item.mColor = text->mColor;
            item.mRaycastTarget = text->mRaycastTarget;
        } else {
            continue;
        }
        // Fades only the drawn copy; hit tests ignore alpha, so a fully faded group still catches
        // the pointer.
        item.mColor.a *= placement.mAlpha;
        item.mToScreen = canvasToScreen * placement.mToCanvas;
        item.mRect = placement.mRect;
        item.mPixelsPerUnit = scale;
        item.mObject = &object;
        mDrawList.push_back(item);
    }
    for (size_t i = 0; i < object.GetChildCount(); ++i) {
        const SceneObject& child = *object.GetChild(i);
        if (!child.IsActiveSelf() || child.IsDestroyed()) {
            continue;
        }
        AddItems(child, UiLayout::PlaceChild(placement, child), canvasToScreen, scale);
    }
}

const UiDrawItem* UiSystem::HitTest(Vec2 screenPos) const {
    for (auto it = mDrawList.rbegin(); it != mDrawList.rend(); ++it) {
        if (!it->mRaycastTarget) {
            continue;
        }
        Affine2 inverse;
        // A map that cannot be inverted, such as one scaled to zero, covers no area to hit.
        if (!it->mToScreen.Invert(inverse)) {
            continue;
        }
        if (it->mRect.Contains(inverse.Apply(screenPos))) {
            return &*it;
        }
    }
    return nullptr;
}

UiSystem::Handler UiSystem::FindHandler(Vec2 screenPos) const {
    Handler handler;
    const UiDrawItem* hit = HitTest(screenPos);
    if (hit == nullptr) {
        return handler;
    }
    // Climbs from the graphic that was hit, so a label inside a button leads to the button. Only
    // the front-most graphic is tried: one with no handler above it blocks whatever lies behind.
    for (auto* p = const_cast<SceneObject*>(hit->mObject); p != nullptr; p = p->GetParent()) {
        handler.mButton = p->GetComponent<UiButton>();
        handler.mArea = p->GetComponent<UiPointerArea>();
        handler.mEntry = p->GetComponent<UiTextEntry>();
        if (handler.mButton != nullptr || handler.mArea != nullptr || handler.mEntry != nullptr) {
            handler.mObject = p;
            if (handler.mButton != nullptr) {
                handler.mWatcher = FindWatcher(*p);
            }
            return handler;
        }
    }
    return {};
}

UiPointerArea* UiSystem::FindWatcher(const SceneObject& button) {
    for (SceneObject* p = button.GetParent(); p != nullptr; p = p->GetParent()) {
        if (auto* area = p->GetComponent<UiPointerArea>();
            area != nullptr && area->mSeesButtonTouches) {
            return area;
        }
    }
    return nullptr;
}

UiPointerArea* UiSystem::AreaOf(const Handler& pressed) const {
    if (pressed.mArea != nullptr) {
        return pressed.mArea;
    }
    // The area shares the pressed object, which PointerMove and PointerUp check first; the watcher
    // sits higher up and needs its own check.
    if (pressed.mWatcher != nullptr && IsAlive(pressed.mWatcher->GetSceneObject())) {
        return pressed.mWatcher;
    }
    return nullptr;
}

bool UiSystem::IsAlive(const SceneObject* object) const {
    return object != nullptr && !object->IsDestroyed() && object->IsActiveInHierarchy();
}

void UiSystem::PointerDown(Vec2 screenPos) {
    if (mWorld != nullptr) {
        Rebuild(*mWorld, mScreenSize);
    }
    mPointerHeld = true;
    mLastPointer = screenPos;
    mPressed = FindHandler(screenPos);
    if (FallsThroughLastClick(screenPos, mPressed)) {
        // Each swallowed tap extends the burst. After a click at 0, taps at 0.25, 0.5 and 0.75
        // seconds are dropped, but one at 1.0 gets through. The empty press makes the following
        // moves and the release do nothing.
        mLastClick.mLastTapTime = mClock;
        mPressed = {};
        return;
    }
    if (mFocused != nullptr && mPressed.mEntry != mFocused) {
        UiTextEntry* ended = mFocused;
        // Cleared before EndEdit, so anything it calls back into finds no entry focused.
        mFocused = nullptr;
        ended->EndEdit();
    }
    if (mPressed.mButton != nullptr && mPressed.mButton->mInteractable) {
        mPressed.mButton->SetPressed(true);
    }
    if (UiPointerArea* area = AreaOf(mPressed); area != nullptr && area->mOnDown) {
        area->mOnDown({screenPos, {0.0f, 0.0f}});
    }
}

void UiSystem::PointerMove(Vec2 screenPos) {
    if (!mPointerHeld) {
        return;
    }
    const Vec2 delta = screenPos - mLastPointer;
    mLastPointer = screenPos;
    if (!IsAlive(mPressed.mObject)) {
        return;
    }
    if (UiPointerArea* area = AreaOf(mPressed); area != nullptr && area->mOnDrag) {
        area->mOnDrag({screenPos, delta});
    }
}

void UiSystem::TakeTouchFromButton() {
    if (mPressed.mButton == nullptr || mPressed.mWatcher == nullptr) {
        return;
    }
    mPressed.mButton->SetPressed(false);
    UiPointerArea* watcher = mPressed.mWatcher;
    // With the button gone from the press, later moves and the release go to the area and nothing
    // is clicked.
    mPressed = {};
    mPressed.mObject = watcher->GetSceneObject();
    mPressed.mArea = watcher;
}

void UiSystem::PointerUp(Vec2 screenPos) {
    if (!mPointerHeld) {
        return;
    }
    // Reports the last stretch as a drag, so the up event can carry a zero delta without losing
    // movement.
    if (screenPos.x != mLastPointer.x || screenPos.y != mLastPointer.y) {
        PointerMove(screenPos);
    }
    mPointerHeld = false;
    const Handler pressed = mPressed;
    mPressed = {};
    if (!IsAlive(pressed.mObject)) {
        return;
    }
    if (pressed.mButton != nullptr) {
        pressed.mButton->SetPressed(false);
    }
    if (UiPointerArea* area = AreaOf(pressed); area != nullptr && area->mOnUp) {
        area->mOnUp({screenPos, {0.0f, 0.0f}});
    }
    if (mWorld != nullptr) {
        // The up handler may have changed the scene, so the release is tested against a fresh
        // list.
        Rebuild(*mWorld, mScreenSize);
    }
    const Handler released = FindHandler(screenPos);
    // Objects are compared, not graphics: pressing a button's picture and releasing on its label
    // still counts.
    if (released.mObject != pressed.mObject) {
        return;
    }
    if (pressed.mEntry != nullptr) {
        FocusEntry(*pressed.mEntry);
    }
    if (pressed.mButton != nullptr) {
        // Measured and stored before Click, which may hide the button or load another scene;
        // afterwards its spot could not be found.
        if (std::optional<Rect2> area = ScreenAreaOf(*pressed.mObject)) {
            mLastClick = {pressed.mObject, *area, mClock, mClock, true};
        }
        pressed.mButton->Click();
    }
}

// Repeated taps on the button itself pass, since a tap is refused only when it reaches something
// other than that button.
bool UiSystem::FallsThroughLastClick(Vec2 screenPos, const Handler& reached) const {
    return mLastClick.mValid && mClock - mLastClick.mLastTapTime < kTapBurstGapSeconds &&
           mClock - mLastClick.mClickTime < kTapBurstLongestSeconds &&
           mLastClick.mScreenArea.Contains(screenPos) && reached.mObject != mLastClick.mObject;
}

void UiSystem::FocusEntry(UiTextEntry& entry) {
    if (mFocused != nullptr && mFocused != &entry) {
        Return();
    }
    mFocused = &entry;
    entry.Focus();
}

std::optional<Rect2> UiSystem::GetFocusedArea() const {
    if (mFocused == nullptr) {
        return std::nullopt;
    }
    return ScreenAreaOf(*mFocused->GetSceneObject());
}

std::optional<Rect2> UiSystem::ScreenAreaOf(const SceneObject& object) const {
    std::optional<Rect2> area;
    // Joins all the object's own graphics; children are not counted, and an object that draws
    // nothing has no area.
    for (const UiDrawItem& item : mDrawList) {
        if (item.mObject != &object) {
            continue;
        }
        const Vec2 corners[] = {{item.mRect.mMin.x, item.mRect.mMin.y},
                                {item.mRect.mMax.x, item.mRect.mMin.y},
                                {item.mRect.mMin.x, item.mRect.mMax.y},
                                {item.mRect.mMax.x, item.mRect.mMax.y}};
        for (const Vec2& corner : corners) {
            const Vec2 p = item.mToScreen.Apply(corner);
            if (!area) {
                area = Rect2{p, p};
            }
            area->mMin = {std::min(area->mMin.x, p.x), std::min(area->mMin.y, p.y)};
            area->mMax = {std::max(area->mMax.x, p.x), std::max(area->mMax.y, p.y)};
        }
    }
    return area;
}

void UiSystem::TextInput(const std::string& utf8) {
    if (mFocused != nullptr) {
        mFocused->InsertText(utf8);
    }
}

void UiSystem::TextEditing(const std::string& utf8) {
    if (mFocused != nullptr) {
        mFocused->SetComposition(utf8);
    }
}

void UiSystem::Backspace() {
    if (mFocused != nullptr) {
        mFocused->Backspace();
    }
}

void UiSystem::Return() {
    if (mFocused != nullptr) {
        UiTextEntry* ended = mFocused;
        mFocused = nullptr;
        ended->EndEdit();
    }
}

// Has to run while the destroyed objects still exist in memory, since each check asks the object
// itself.
void UiSystem::ForgetDestroyed() {
    if (mPressed.mObject != nullptr && mPressed.mObject->IsDestroyed()) {
        mPressed = {};
    }
    // Losing the watcher alone leaves the press on the button intact.
    if (mPressed.mWatcher != nullptr && mPressed.mWatcher->GetSceneObject()->IsDestroyed()) {
        mPressed.mWatcher = nullptr;
    }
    if (mFocused != nullptr && mFocused->GetSceneObject()->IsDestroyed()) {
        mFocused = nullptr;
    }
    if (mLastClick.mObject != nullptr && mLastClick.mObject->IsDestroyed()) {
        mLastClick.mObject = nullptr;  // its spot stays guarded
    }
    if (UiButton* button = mNavigator.GetFocused();
        button != nullptr && button->GetSceneObject()->IsDestroyed()) {
        mNavigator.Forget();
    }
}

void UiSystem::Reset() {
    // A tap that loaded a scene guards its spot on the new one too.
    mLastClick.mObject = nullptr;
    // Only the pointers are dropped: no edit is ended and no handler is told, and the last click
    // keeps its area and times.
    mPressed = {};
    mPointerHeld = false;
    mFocused = nullptr;
    mNavigator.Forget();
    mDrawList.clear();
}

}  // namespace engine
