/*
 * Sorts each SDL event by type and appends at most one engine event to the caller's list. Mouse
 * and touch share one pointer: whichever presses first holds it, and the other is ignored until it
 * lets go, so mMouseHeld and mFingerHeld are never both true. SetScreen has to run before
 * positions are translated, since both paths scale by the sizes it stores; PollEvents does so
 * before it drains the queue.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <array>
#include <utility>

namespace engine {

namespace {

using Type = PlatformEvent::Type;

// Several SDL keys may share one KeyCode, as both Enter keys do. A key missing here becomes
// UNKNOWN, and Translate then drops it.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 18> kKeys{{
    {SDLK_ESCAPE, KeyCode::ESCAPE},
    {SDLK_AC_BACK, KeyCode::ESCAPE},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_a, KeyCode::A},
    {SDLK_d, KeyCode::D},
    {SDLK_w, KeyCode::W},
    {SDLK_s, KeyCode::S},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_RETURN, KeyCode::RETURN},
    {SDLK_KP_ENTER, KeyCode::RETURN},
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_F12, KeyCode::F12},
    {SDLK_p, KeyCode::P},
    {SDLK_m, KeyCode::M},
    {SDLK_TAB, KeyCode::TAB},
}};

PlatformEvent Pointer(Type type, Vec2 position) {
    return {type, position, KeyCode::UNKNOWN, ""};
}

}  // namespace

void SdlEventTranslator::SetScreen(Vec2 windowSize, Vec2 drawableSize) {
    mDrawableSize = drawableSize;
    // A 400-point window with an 800-pixel drawable gives a scale of 2, so a mouse at x 100 lands
    // on pixel 200. A window size of zero keeps the scale at 1 and avoids dividing by zero.
    mPixelScale = {windowSize.x > 0.0f ? drawableSize.x / windowSize.x : 1.0f,
                   windowSize.y > 0.0f ? drawableSize.y / windowSize.y : 1.0f};
}

KeyCode SdlEventTranslator::MapKey(SDL_Keycode key) {
    for (const auto& [sdl, code] : kKeys) {
        if (sdl == key) {
            return code;
        }
    }
    return KeyCode::UNKNOWN;
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back({Type::QUIT, {}, KeyCode::UNKNOWN, ""});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({Type::PAUSE, {}, KeyCode::UNKNOWN, ""});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({Type::RESUME, {}, KeyCode::UNKNOWN, ""});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(event.window, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = MapKey(event.key.keysym.sym);
            // Auto-repeat is dropped, so a held key gives one KEY_DOWN until it is released.
            if (key != KeyCode::UNKNOWN && event.key.repeat == 0) {
                out.push_back(
                    {event.type == SDL_KEYDOWN ? Type::KEY_DOWN : Type::KEY_UP, {}, key, ""});
            }
            break;
        }
        case SDL_TEXTINPUT:
            out.push_back({Type::TEXT, {}, KeyCode::UNKNOWN, event.text.text});
            break;
        case SDL_TEXTEDITING:
            out.push_back({Type::TEXT_EDITING, {}, KeyCode::UNKNOWN, event.edit.text});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            TranslateMouse(event, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            TranslateFinger(event, out);
            break;
        default:
            break;
    }
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& event,
                                         std::vector<PlatformEvent>& out) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Minimising a focused window can raise both events, so the receiver has to bear two
            // PAUSEs in a row; the same goes for RESUME below.
            out.push_back({Type::PAUSE, {}, KeyCode::UNKNOWN, ""});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back({Type::RESUME, {}, KeyCode::UNKNOWN, ""});
            break;
        default:
            break;
    }
}

void SdlEventTranslator::TranslateMouse(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    // Touches also arrive as synthetic mouse events; the finger path has them.
    if (event.type == SDL_MOUSEMOTION) {
        // Motion passes with no button held, so the engine also sees the mouse hover.
        if (event.motion.which == SDL_TOUCH_MOUSEID || mFingerHeld) {
            return;
        }
        const Vec2 p{static_cast<float>(event.motion.x) * mPixelScale.x,
                     static_cast<float>(event.motion.y) * mPixelScale.y};
        out.push_back(Pointer(Type::POINTER_MOVE, p));
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || mFingerHeld) {
        return;
    }
    const Vec2 p{static_cast<float>(button.x) * mPixelScale.x,
                 static_cast<float>(button.y) * mPixelScale.y};
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Passes on only changes of the held state, which keeps downs and ups in pairs. A press
    // ignored during a touch leaves mMouseHeld false, so its release after the touch ends here as
    // well.
    if (down == mMouseHeld) {
        return;
    }
    mMouseHeld = down;
    out.push_back(Pointer(down ? Type::POINTER_DOWN : Type::POINTER_UP, p));
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Mouse clicks may come back as synthetic touches; the mouse path has them.
    if (finger.touchId == SDL_MOUSE_TOUCHID || mMouseHeld) {
        return;
    }
    // SDL gives touches as fractions of the window, so they scale by the drawable size and not by
    // mPixelScale: 0.25 of 800 pixels is 200.
    const Vec2 p{finger.x * mDrawableSize.x, finger.y * mDrawableSize.y};
    if (event.type == SDL_FINGERDOWN) {
        if (mFingerHeld) {
            return;  // only the first finger steers
        }
        mFingerHeld = true;
        mFinger = finger.fingerId;
        out.push_back(Pointer(Type::POINTER_DOWN, p));
        return;
    }
    // Other fingers stop here. When the steering finger lifts, one still resting on the screen
    // does not take over; the next finger to land does.
    if (!mFingerHeld || finger.fingerId != mFinger) {
        return;
    }
    if (event.type == SDL_FINGERUP) {
        mFingerHeld = false;
        out.push_back(Pointer(Type::POINTER_UP, p));
    } else {
        out.push_back(Pointer(Type::POINTER_MOVE, p));
    }
}

}  // namespace engine
