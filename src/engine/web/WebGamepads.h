#pragma once

#include <array>
#include <vector>

#include "engine/GamepadInput.h"
#include "engine/PlatformEvent.h"

namespace engine {

// Gamepads through the browser's Gamepad API, read once a frame: pads with
// the standard layout have their buttons and left stick turned into key
// events (GamepadInput); a pad that goes away lets go of what it held.
class WebGamepads {
public:
    static constexpr int MAX_PADS = 4;

    void Poll(std::vector<PlatformEvent>& out);

private:
    struct Pad {
        std::array<bool, 16> mHeld{};
        GamepadInput::StickAxis mStickX{true};
        GamepadInput::StickAxis mStickY{false};
    };
    std::array<Pad, MAX_PADS> mPads;
};

}  // namespace engine
