/*
 * Keeps held state across frames and marks the changes, which BeginFrame must clear before a
 * frame's new events come in.
 */
#include "engine/Input.h"

namespace engine {

void Input::BeginFrame() {
    mDown.fill(false);
    mUp.fill(false);
    mPointerDown = false;
    mPointerUp = false;
}

void Input::SetKey(KeyCode key, bool held) {
    const size_t i = Index(key);
    // A repeated key-down while held is no new press.
    if (mHeld[i] == held) {
        return;
    }
    mHeld[i] = held;
    (held ? mDown : mUp)[i] = true;
}

void Input::SetPointer(Vec2 position, bool held) {
    mPointer = position;
    if (mPointerHeld != held) {
        (held ? mPointerDown : mPointerUp) = true;
    }
    mPointerHeld = held;
}

}  // namespace engine
