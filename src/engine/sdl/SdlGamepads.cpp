/*
 * Keeps the plugged-in controllers in mOpen, keyed by SDL's instance id, and turns their input
 * into key events. Translate is the entry point: device events open and close pads, buttons go
 * through MapButton, and stick motion goes to the StickAxis state of its own pad. Destruction
 * closes what is still open, so it has to come before SDL_Quit, as in SdlPlatform's destructor.
 */
#include "engine/sdl/SdlGamepads.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<Uint8, PadButton>, 12> kButtons{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_START, PadButton::START},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::BACK},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RIGHT_SHOULDER},
}};

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : mOpen) {
        (void)id;
        SDL_GameControllerClose(pad.mController);
    }
}

KeyCode SdlGamepads::MapButton(Uint8 button) {
    for (const auto& [sdl, pad] : kButtons) {
        if (sdl == button) {
            return GamepadInput::KeyFor(pad);
        }
    }
    return KeyCode::UNKNOWN;
}

void SdlGamepads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    // The device index shifts as pads come and go; the instance id stays with this connection and
    // is what later events carry.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (mOpen.count(id) > 0) {
        SDL_GameControllerClose(controller);  // already open: SDL counts references
        return;
    }
    mOpen[id].mController = controller;
}

void SdlGamepads::Close(SDL_JoystickID id) {
    if (auto it = mOpen.find(id); it != mOpen.end()) {
        SDL_GameControllerClose(it->second.mController);
        mOpen.erase(it);
    }
}

bool SdlGamepads::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index, but in the removal event below it is an instance id,
            // so the two cannot be swapped.
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const KeyCode key = MapButton(event.cbutton.button); key != KeyCode::UNKNOWN) {
                out.push_back(GamepadInput::KeyEvent(key, event.type == SDL_CONTROLLERBUTTONDOWN));
            }
            // True even for a button without a key, so that the caller does not offer the event to
            // the other translator.
            return true;
        case SDL_CONTROLLERAXISMOTION:
            TranslateAxis(event.caxis, out);
            return true;
        default:
            return false;
    }
}

void SdlGamepads::TranslateAxis(const SDL_ControllerAxisEvent& event,
                                std::vector<PlatformEvent>& out) {
    auto it = mOpen.find(event.which);
    if (it == mOpen.end()) {
        return;
    }
    // SDL's range is -32768 to 32767, so full right gives 1.0 and full left falls a hair below
    // -1.0. Axes other than the left stick's are ignored.
    const float value = static_cast<float>(event.value) / 32767.0f;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        it->second.mStickX.Update(value, out);
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        it->second.mStickY.Update(value, out);
    }
}

}  // namespace engine
