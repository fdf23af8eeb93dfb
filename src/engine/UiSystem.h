#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Affine2.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/UiFocusNavigator.h"

namespace engine {

class SceneObject;
class SceneWorld;
class UiImage;
class UiText;
class UiTextEntry;
class UiButton;
class UiCanvas;
class UiPointerArea;

// One thing to draw, back to front: a local rectangle and its map to screen
// pixels (x right, y down).
struct UiDrawItem {
    enum class Kind { IMAGE, TEXT };
    Kind mKind = Kind::IMAGE;
    Affine2 mToScreen;
    Rect2 mRect;
    Color mColor;  // opacity of the groups above already applied
    float mPixelsPerUnit = 1.0f;
    const UiImage* mImage = nullptr;
    const UiText* mText = nullptr;
    const SceneObject* mObject = nullptr;
    bool mRaycastTarget = false;
};

// Lays out every canvas, keeps the draw list, and routes the pointer and text
// input to the front-most widget under it.
class UiSystem {
public:
    void Rebuild(SceneWorld& world, Vec2 screenSize);
    const std::vector<UiDrawItem>& GetDrawList() const { return mDrawList; }

    // The front-most hit target under a screen point, or null.
    const UiDrawItem* HitTest(Vec2 screenPos) const;
    // The button, pointer area or text entry a press there would reach.
    const SceneObject* PressableAt(Vec2 screenPos) const { return FindHandler(screenPos).mObject; }

    // A key for the focus; true when it was used (the game does not see it).
    bool NavigateKey(KeyCode key);
    // Focuses the first button of the window on top; false when there is none.
    bool FocusDefault();
    UiButton* GetFocusedButton() const { return mNavigator.GetFocused(); }

    // Each frame's seconds, also while the game's time stands still: the
    // clock of the guard against taps falling through a button just clicked.
    void AdvanceClock(float seconds) { mClock += seconds; }
    void PointerDown(Vec2 screenPos);
    void PointerMove(Vec2 screenPos);
    void PointerUp(Vec2 screenPos);
    void TextInput(const std::string& utf8);
    void TextEditing(const std::string& utf8);
    void Backspace();
    void Return();

    UiTextEntry* GetFocusedEntry() const { return mFocused; }
    // Starts typing into an entry as a tap on it does; a button on the entry
    // lets the keys' focus reach it.
    void FocusEntry(UiTextEntry& entry);
    // The screen rectangle the focused entry is drawn in; none without focus.
    std::optional<Rect2> GetFocusedArea() const;
    bool IsPointerHeld() const { return mPointerHeld; }
    // The area watching the pressed button keeps the touch alone: the button
    // is let go and does not click.
    void TakeTouchFromButton();
    // Drops references into a scene that is going away.
    void Reset();
    // Drops the pressed widget and the focus when their objects are queued
    // for destruction; called while those objects still exist.
    void ForgetDestroyed();

private:
    struct Handler {
        SceneObject* mObject = nullptr;
        UiButton* mButton = nullptr;
        UiPointerArea* mArea = nullptr;
        UiTextEntry* mEntry = nullptr;
        UiPointerArea* mWatcher = nullptr;  // sees the touches on this button too
    };
    // A button just clicked, for the taps that follow on the same spot.
    struct LastClick {
        const SceneObject* mObject = nullptr;  // null once it is destroyed
        Rect2 mScreenArea;
        double mClickTime = 0.0;
        double mLastTapTime = 0.0;  // of the click or the last tap it kept off
        bool mValid = false;
    };
    Handler FindHandler(Vec2 screenPos) const;
    // True for a touch where a button was just clicked that now reaches
    // something else: the window it closed or opened changed what lies there.
    bool FallsThroughLastClick(Vec2 screenPos, const Handler& reached) const;
    std::optional<Rect2> ScreenAreaOf(const SceneObject& object) const;
    static UiPointerArea* FindWatcher(const SceneObject& button);
    // The area told of a touch: the one pressed, or the one watching the button pressed.
    UiPointerArea* AreaOf(const Handler& pressed) const;
    void AddItems(const SceneObject& object, const struct UiPlacement& placement,
                  const Affine2& canvasToScreen, float scale);
    bool IsAlive(const SceneObject* object) const;

    std::vector<UiDrawItem> mDrawList;
    std::vector<UiCanvas*> mCanvases;  // this layout's, in drawing order
    SceneWorld* mWorld = nullptr;
    Vec2 mScreenSize;
    Handler mPressed;
    Vec2 mLastPointer;
    bool mPointerHeld = false;
    UiTextEntry* mFocused = nullptr;
    UiFocusNavigator mNavigator;
    double mClock = 0.0;
    LastClick mLastClick;
};

}  // namespace engine
