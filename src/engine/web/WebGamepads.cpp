/*
 * Compares each pad's buttons with what was held at the last poll and emits a key event only on a
 * change. Every slot is visited on each successful sample, present or not: a slot without a usable
 * pad reads as all buttons up and the stick centred, so the same comparison also produces the
 * releases. The remembered state lives in mPads, by browser index.
 */
#include "engine/web/WebGamepads.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Button numbers of the Gamepad API's "standard" layout.
constexpr std::array<std::pair<int, PadButton>, 12> kButtons{{
    {0, PadButton::A},
    {1, PadButton::B},
    {2, PadButton::X},
    {3, PadButton::Y},
    {4, PadButton::LEFT_SHOULDER},
    {5, PadButton::RIGHT_SHOULDER},
    {8, PadButton::BACK},
    {9, PadButton::START},
    {12, PadButton::DPAD_UP},
    {13, PadButton::DPAD_DOWN},
    {14, PadButton::DPAD_LEFT},
    {15, PadButton::DPAD_RIGHT},
}};

}  // namespace

void WebGamepads::Poll(std::vector<PlatformEvent>& out) {
    // The browser's state has to be sampled before the count and status calls can read it. On
    // failure the remembered buttons stay as they were.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    // A negative error result here makes every slot unusable, since no index is below it.
    const int count = std::min(emscripten_get_num_gamepads(), MAX_PADS);
    for (int i = 0; i < MAX_PADS; ++i) {
        EmscriptenGamepadEvent state{};
        const bool usable = i < count &&
                            emscripten_get_gamepad_status(i, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
                            state.connected && std::strcmp(state.mapping, "standard") == 0;
        Pad& pad = mPads[static_cast<size_t>(i)];
        for (const auto& [index, button] : kButtons) {
            const bool held = usable && index < state.numButtons && state.digitalButton[index];
            // Indexed by the browser's button number, not by the position in kButtons, so mHeld
            // needs room for index 15.
            bool& was = pad.mHeld[static_cast<size_t>(index)];
            if (held != was) {
                was = held;
                out.push_back(GamepadInput::KeyEvent(GamepadInput::KeyFor(button), held));
            }
        }
        pad.mStickX.Update(usable && state.numAxes > 0 ? static_cast<float>(state.axis[0]) : 0.0f,
                           out);
        pad.mStickY.Update(usable && state.numAxes > 1 ? static_cast<float>(state.axis[1]) : 0.0f,
                           out);
    }
}

}  // namespace engine
