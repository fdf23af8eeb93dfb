#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Input.h"

namespace engine {

// Clicked when the pointer goes down and up again over it.
class UiButton final : public Component {
public:
    ENGINE_CLONEABLE(UiButton)

    std::function<void()> mOnClick;
    bool mInteractable = true;
    // Reached by the keys' and gamepads' focus; off for touch-only areas.
    bool mNavigable = true;
    // Pressed by Escape (a gamepad's B) while it can be pressed.
    bool mBackButton = false;
    // Where the keys' focus starts in its window: the safe answer of a
    // question, the main action of a screen.
    bool mFirstFocus = false;
    // A key that presses it while it can be pressed, before the arrows would
    // move the focus (the field's ring turns on Left and Right); also for a
    // button the focus never reaches (the dungeon's down button on Down).
    KeyCode mShortcut = KeyCode::UNKNOWN;

    // Pressed state for drawing feedback.
    bool IsPressed() const { return mPressed; }
    void SetPressed(bool pressed) { mPressed = pressed; }
    void Click() {
        if (mInteractable && mOnClick) {
            mOnClick();
        }
    }

private:
    bool mPressed = false;
};

}  // namespace engine
