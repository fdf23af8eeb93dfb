#pragma once

#include <vector>

#include "engine/Affine2.h"
#include "engine/Input.h"
#include "engine/UiImage.h"

namespace engine {

struct UiDrawItem;
class UiButton;
class UiSystem;

// Steers a visible focus between the buttons a finger could press now, for
// keys and gamepads: a button's own key presses it, the arrows move the focus
// to the nearest button that way, Enter or Space press it, Escape presses the
// front-most back button. Keys it has no use for are left to the game.
class UiFocusNavigator {
public:
    UiFocusNavigator();

    // True when the key was used up here.
    bool HandleKey(KeyCode key, const UiSystem& ui);
    // Puts the focus on the front-most button marked first-focus, else on the
    // first button of the front-most group, if any.
    bool FocusDefault(const UiSystem& ui);
    // Adds the frame around the focused button; drops a focus that can no
    // longer be pressed.
    void AppendFrame(const UiSystem& ui, std::vector<UiDrawItem>& drawList);
    UiButton* GetFocused() const { return mFocused; }
    void Forget() { mFocused = nullptr; }

    static constexpr float FRAME_PIXELS = 4.0f;

private:
    struct Target {
        UiButton* mButton = nullptr;
        Rect2 mScreen;
    };
    static std::vector<Target> FindTargets(const UiSystem& ui, bool withTouchOnly = false);
    static const Target* Find(const std::vector<Target>& targets, const UiButton* button);
    static const Target* DefaultOf(const std::vector<Target>& targets);
    static const Target* Nearest(const std::vector<Target>& targets, const Target& from, Vec2 way);
    static bool BeginsPast(const Rect2& target, Vec2 from, Vec2 way);
    bool Move(const UiSystem& ui, Vec2 way);
    bool Press(const UiSystem& ui);
    static bool PressBack(const UiSystem& ui);
    static bool PressShortcut(const UiSystem& ui, KeyCode key);

    UiButton* mFocused = nullptr;
    UiImage mFrameImage;
};

}  // namespace engine
