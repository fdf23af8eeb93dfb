#pragma once

#include <vector>

#include "engine/PlatformEvent.h"

namespace engine {

// The controls every gamepad has, whatever the backend calls them.
enum class PadButton {
    A,
    B,
    X,
    Y,
    BACK,
    START,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
};

// What a gamepad means to the game: each button stands for a key and the left
// stick for the arrows, so every screen (and a recording of the input) sees
// only key events. The dungeon plays as on the keys: the D-pad turns, steps
// and steps back, A strikes (held, it charges), the shoulders turn too.
class GamepadInput {
public:
    static constexpr float STICK_PRESS = 0.5f;    // half way over presses
    static constexpr float STICK_RELEASE = 0.3f;  // a little back lets go

    static KeyCode KeyFor(PadButton button);
    static PlatformEvent KeyEvent(KeyCode key, bool down);

    // One axis of the left stick, in [-1, 1] (negative left or up).
    class StickAxis {
    public:
        explicit StickAxis(bool horizontal = true) : mHorizontal(horizontal) {}
        void Update(float value, std::vector<PlatformEvent>& out);

    private:
        bool mHorizontal;
        KeyCode mHeld = KeyCode::UNKNOWN;
    };
};

}  // namespace engine
