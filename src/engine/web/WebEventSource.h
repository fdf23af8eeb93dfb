#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PlatformEvent.h"

namespace engine {

// Turns the page's events into the engine's, as the desktop does: the mouse
// and the first finger are the one pointer (in canvas pixels), keys map to
// KeyCode, the browser's back button or gesture is Escape, and the page
// going out of sight pauses.
class WebEventSource {
public:
    explicit WebEventSource(const char* canvas);
    ~WebEventSource();
    WebEventSource(const WebEventSource&) = delete;
    WebEventSource& operator=(const WebEventSource&) = delete;

    // Canvas pixels per CSS pixel.
    void SetScale(float x, float y) { mScale = {x, y}; }
    // Runs right after the pause is queued when the page is hidden.
    void SetOnHidden(std::function<void()> onHidden) { mOnHidden = std::move(onHidden); }
    void SetTextInput(bool enabled);
    bool IsHidden() const { return mHidden; }
    // Everything since the last call.
    void Drain(std::vector<PlatformEvent>& out);

    static KeyCode MapKey(const char* key);

private:
    // The page's handlers for `self`; null takes them all away.
    void Listen(WebEventSource* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    void Pointer(PlatformEvent::Type type, Vec2 cssPosition);
    void Hidden();

    std::string mCanvas;
    std::vector<PlatformEvent> mQueue;
    std::vector<PlatformEvent> mNextFrame;  // back key releases
    std::function<void()> mOnHidden;
    Vec2 mScale{1.0f, 1.0f};
    bool mMouseHeld = false;
    bool mFingerHeld = false;
    bool mHidden = false;
    bool mTextInputOn = false;
    long mFinger = 0;
};

}  // namespace engine
