/*
 * Collects browser input through Emscripten callbacks and hands it over in batches. The static
 * handlers get the object back from the user data pointer, filter the event and append to mQueue;
 * Drain then empties that queue and adds what it fetches from WebPage: back presses, composition
 * and committed text. Mouse and touch share one pointer through mFingerHeld and mMouseHeld, where
 * whichever is held shuts the other out. The callbacks hold the object's address, so it must stay
 * in place until its destructor removes them.
 */
#include "engine/web/WebEventSource.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/web/WebPage.h"

namespace engine {

namespace {

using Type = PlatformEvent::Type;

// Keys by the page's `key` names; letters come in either case.
constexpr std::array<std::pair<std::string_view, KeyCode>, 26> kKeys{{
    {"Escape", KeyCode::ESCAPE},
    {"BrowserBack", KeyCode::ESCAPE},
    {"GoBack", KeyCode::ESCAPE},
    {"ArrowLeft", KeyCode::LEFT},
    {"ArrowRight", KeyCode::RIGHT},
    {"ArrowUp", KeyCode::UP},
    {"ArrowDown", KeyCode::DOWN},
    {"a", KeyCode::A},
    {"A", KeyCode::A},
    {"d", KeyCode::D},
    {"D", KeyCode::D},
    {"w", KeyCode::W},
    {"W", KeyCode::W},
    {"s", KeyCode::S},
    {"S", KeyCode::S},
    {" ", KeyCode::SPACE},
    {"Enter", KeyCode::RETURN},
    {"Backspace", KeyCode::BACKSPACE},
    {"F12", KeyCode::F12},
    {"Esc", KeyCode::ESCAPE},
    {"Spacebar", KeyCode::SPACE},
    {"p", KeyCode::P},
    {"P", KeyCode::P},
    {"m", KeyCode::M},
    {"M", KeyCode::M},
    {"Tab", KeyCode::TAB},
}};

// Key events are taken from the window, so they arrive without the canvas having the focus.
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

WebEventSource::WebEventSource(const char* canvas) : mCanvas(canvas) {
    Listen(this);
}

WebEventSource::~WebEventSource() {
    // The handlers must go before the members do, or a later event would be delivered to a
    // destroyed object.
    Listen(nullptr);
}

void WebEventSource::Listen(WebEventSource* self) {
    const char* target = mCanvas.c_str();
    const bool on = self != nullptr;
    // A null callback removes the handler registered for that target and event, so the same list
    // of calls serves both to install and to remove.
    emscripten_set_touchstart_callback(target, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(target, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(target, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(target, self, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_mousedown_callback(target, self, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mousemove_callback(target, self, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(target, self, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_keydown_callback(kWindow, self, EM_TRUE, on ? OnKey : nullptr);
    emscripten_set_keyup_callback(kWindow, self, EM_TRUE, on ? OnKey : nullptr);
    emscripten_set_visibilitychange_callback(self, EM_TRUE, on ? OnVisibility : nullptr);
}

// Names are compared exactly and by content, so `key` must not be null. Keys outside the table
// give UNKNOWN, which OnKey leaves to the browser.
KeyCode WebEventSource::MapKey(const char* key) {
    for (const auto& [name, code] : kKeys) {
        if (name == key) {
            return code;
        }
    }
    return KeyCode::UNKNOWN;
}

void WebEventSource::Pointer(Type type, Vec2 cssPosition) {
    // With a scale of 2 on both axes, a touch at CSS position (100, 50) is queued as (200, 100).
    mQueue.push_back(
        {type, {cssPosition.x * mScale.x, cssPosition.y * mScale.y}, KeyCode::UNKNOWN, ""});
}

EM_BOOL WebEventSource::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& source = *static_cast<WebEventSource*>(self);
    // Touches also arrive as synthetic mouse clicks; those are ignored while
    // a finger is down, and the default (scroll, zoom) is always prevented.
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event lists the other fingers on the screen too; only those that changed concern
        // this callback.
        if (!touch.isChanged || source.mMouseHeld) {
            continue;
        }
        const Vec2 position{static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // The first finger to land owns the pointer until it lifts or is cancelled. A second
            // finger is ignored, and it does not take over when the first one goes: only a new
            // touch start can.
            if (!source.mFingerHeld) {
                source.mFingerHeld = true;
                source.mFinger = touch.identifier;
                source.Pointer(Type::POINTER_DOWN, position);
            }
        } else if (source.mFingerHeld && touch.identifier == source.mFinger) {
            const bool ended =
                type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
            source.mFingerHeld = !ended;
            source.Pointer(ended ? Type::POINTER_UP : Type::POINTER_MOVE, position);
        }
    }
    return EM_TRUE;
}

EM_BOOL WebEventSource::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& source = *static_cast<WebEventSource*>(self);
    // Reports the event as handled even though nothing is queued, so the browser does not act on
    // it either.
    if (source.mFingerHeld) {
        return EM_TRUE;
    }
    const Vec2 position{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
    // Moves are passed on with or without a button held, so hovering is reported too.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        source.Pointer(Type::POINTER_MOVE, position);
        return EM_TRUE;
    }
    // Only the main button acts as the pointer; the others keep their browser behaviour.
    if (event->button != 0) {
        return EM_FALSE;
    }
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    // Only a change of state is queued. If the page was hidden during a press, Hidden has already
    // sent the release, and the real button-up that may follow is dropped here.
    if (down != source.mMouseHeld) {
        source.mMouseHeld = down;
        source.Pointer(down ? Type::POINTER_DOWN : Type::POINTER_UP, position);
    }
    return EM_TRUE;
}

EM_BOOL WebEventSource::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& source = *static_cast<WebEventSource*>(self);
    const KeyCode key = MapKey(event->key);
    if (key == KeyCode::UNKNOWN) {
        return EM_FALSE;
    }
    // Auto-repeat is not queued, so a held key gives one KEY_DOWN, but the repeats still go on to
    // the return value below.
    if (!event->repeat) {
        source.mQueue.push_back(
            {type == EMSCRIPTEN_EVENT_KEYDOWN ? Type::KEY_DOWN : Type::KEY_UP, {}, key, ""});
    }
    // While typing, the text field needs the printable keys for itself.
    const bool printable = std::strlen(event->key) == 1;
    // With text input on, "a" is queued for the game and also left to the browser, while "Escape"
    // is queued and its default action prevented.
    return source.mTextInputOn && printable ? EM_FALSE : EM_TRUE;
}

EM_BOOL WebEventSource::OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event,
                                     void* self) {
    (void)type;
    auto& source = *static_cast<WebEventSource*>(self);
    // Repeated reports of the same state are dropped. As mHidden starts false, PAUSE and RESUME
    // strictly alternate, beginning with PAUSE.
    if (event->hidden == source.mHidden) {
        return EM_FALSE;
    }
    source.mHidden = event->hidden;
    if (source.mHidden) {
        source.Hidden();
    } else {
        source.mQueue.push_back({Type::RESUME, {}, KeyCode::UNKNOWN, ""});
    }
    return EM_FALSE;
}

void WebEventSource::Hidden() {
    // A finger or button held when the page went away never comes up.
    if (mFingerHeld || mMouseHeld) {
        // Clearing both flags also lets the next press of either kind start afresh; a flag left
        // set would keep shutting the other input out.
        mFingerHeld = false;
        mMouseHeld = false;
        mQueue.push_back({Type::POINTER_UP, {}, KeyCode::UNKNOWN, ""});
    }
    mQueue.push_back({Type::PAUSE, {}, KeyCode::UNKNOWN, ""});
    if (mOnHidden) {
        // Called directly from the browser's event, after PAUSE is in the queue, so a callback
        // that drains the events receives it at once.
        mOnHidden();
    }
}

void WebEventSource::SetTextInput(bool enabled) {
    mTextInputOn = enabled;
    WebPage::SetTextInput(enabled);
}

void WebEventSource::Drain(std::vector<PlatformEvent>& out) {
    // Releases owed from the previous call go out first. If back is pressed in two successive
    // frames, the second call gives the old KEY_UP and then the new KEY_DOWN, so the key is seen
    // to come up in between.
    out.insert(out.end(), mNextFrame.begin(), mNextFrame.end());
    mNextFrame.clear();
    // The back gesture is a key press: down now, up a frame later.
    for (int presses = WebPage::TakeBackPresses(); presses > 0; --presses) {
        out.push_back({Type::KEY_DOWN, {}, KeyCode::ESCAPE, ""});
        mNextFrame.push_back({Type::KEY_UP, {}, KeyCode::ESCAPE, ""});
    }
    std::string composition;
    if (WebPage::TakeComposition(composition)) {
        out.push_back({Type::TEXT_EDITING, {}, KeyCode::UNKNOWN, composition});
    }
    // Empty text means nothing was committed, so no TEXT event is sent for it.
    if (std::string text = WebPage::TakeCommittedText(); !text.empty()) {
        out.push_back({Type::TEXT, {}, KeyCode::UNKNOWN, std::move(text)});
    }
    // Queued events come after the text fetched above and keep their own order. The queue is
    // cleared afterwards because moving the elements leaves them in it.
    out.insert(out.end(), std::make_move_iterator(mQueue.begin()),
               std::make_move_iterator(mQueue.end()));
    mQueue.clear();
}

}  // namespace engine
