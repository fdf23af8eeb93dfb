#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "engine/GamepadInput.h"
#include "engine/PlatformEvent.h"

namespace engine {

// Game controllers through SDL's controller API, plugged in and out while the
// game runs; their buttons and left stick become key events (GamepadInput).
class SdlGamepads {
public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a controller's.
    bool Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
    static KeyCode MapButton(Uint8 button);
    size_t GetOpenCount() const { return mOpen.size(); }

private:
    struct Pad {
        SDL_GameController* mController = nullptr;
        GamepadInput::StickAxis mStickX{true};
        GamepadInput::StickAxis mStickY{false};
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void TranslateAxis(const SDL_ControllerAxisEvent& event, std::vector<PlatformEvent>& out);

    std::map<SDL_JoystickID, Pad> mOpen;
};

}  // namespace engine
