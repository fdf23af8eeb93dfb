#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/PlatformEvent.h"

namespace engine {

// Turns SDL events into the engine's: the mouse and the first finger are the
// one pointer (in drawable pixels), keys map to KeyCode, window state to
// pause and resume.
class SdlEventTranslator {
public:
    // Window coordinates to drawable pixels, and the drawable size for touches.
    void SetScreen(Vec2 windowSize, Vec2 drawableSize);
    // Drawable pixels per window point.
    Vec2 GetPixelScale() const { return mPixelScale; }
    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
    static KeyCode MapKey(SDL_Keycode key);

private:
    void TranslateMouse(const SDL_Event& event, std::vector<PlatformEvent>& out);
    void TranslateFinger(const SDL_Event& event, std::vector<PlatformEvent>& out);
    static void TranslateWindow(const SDL_WindowEvent& event, std::vector<PlatformEvent>& out);

    Vec2 mPixelScale{1.0f, 1.0f};
    Vec2 mDrawableSize{1.0f, 1.0f};
    bool mMouseHeld = false;
    bool mFingerHeld = false;
    SDL_FingerID mFinger = 0;
};

}  // namespace engine
