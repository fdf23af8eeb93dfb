/*
 * Turns gamepad buttons and stick movement into key events. Buttons map through a fixed table,
 * while each stick axis remembers the one arrow it holds and appends events only when that arrow
 * changes. An axis object therefore has to live on from one update to the next.
 */
#include "engine/GamepadInput.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<PadButton, KeyCode>, 12> kButtons{{
    {PadButton::DPAD_UP, KeyCode::UP},
    {PadButton::DPAD_DOWN, KeyCode::DOWN},
    {PadButton::DPAD_LEFT, KeyCode::LEFT},
    {PadButton::DPAD_RIGHT, KeyCode::RIGHT},
    {PadButton::A, KeyCode::SPACE},
    {PadButton::B, KeyCode::ESCAPE},
    {PadButton::X, KeyCode::M},
    {PadButton::Y, KeyCode::TAB},
    {PadButton::START, KeyCode::P},
    {PadButton::BACK, KeyCode::M},
    {PadButton::LEFT_SHOULDER, KeyCode::LEFT},
    {PadButton::RIGHT_SHOULDER, KeyCode::RIGHT},
}};

}  // namespace

KeyCode GamepadInput::KeyFor(PadButton button) {
    for (const auto& [pad, key] : kButtons) {
        if (pad == button) {
            return key;
        }
    }
    return KeyCode::UNKNOWN;
}

PlatformEvent GamepadInput::KeyEvent(KeyCode key, bool down) {
    return {down ? PlatformEvent::Type::KEY_DOWN : PlatformEvent::Type::KEY_UP, {}, key, ""};
}

void GamepadInput::StickAxis::Update(float value, std::vector<PlatformEvent>& out) {
    KeyCode wanted = mHeld;
    // Between the two thresholds the held arrow stays: 0.55 presses RIGHT, 0.4 keeps it and 0.29
    // lets go, so a trembling stick does not flicker.
    if (std::fabs(value) >= STICK_PRESS) {
        wanted = value < 0.0f ? (mHorizontal ? KeyCode::LEFT : KeyCode::UP)
                              : (mHorizontal ? KeyCode::RIGHT : KeyCode::DOWN);
    } else if (std::fabs(value) < STICK_RELEASE) {
        wanted = KeyCode::UNKNOWN;
    }
    if (wanted == mHeld) {
        return;
    }
    // A swing from -0.8 to 0.8 releases LEFT before it presses RIGHT, so one axis never holds
    // both.
    if (mHeld != KeyCode::UNKNOWN) {
        out.push_back(KeyEvent(mHeld, false));
    }
    if (wanted != KeyCode::UNKNOWN) {
        out.push_back(KeyEvent(wanted, true));
    }
    mHeld = wanted;
}

}  // namespace engine
