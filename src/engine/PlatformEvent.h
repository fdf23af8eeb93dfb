#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

// One thing that happened on the platform since the last frame. Pointer
// positions are screen pixels, x right, y down.
struct PlatformEvent {
    enum class Type {
        POINTER_DOWN,
        POINTER_MOVE,
        POINTER_UP,
        KEY_DOWN,
        KEY_UP,
        TEXT,          // committed text input
        TEXT_EDITING,  // IME composition in progress
        PAUSE,
        RESUME,
        QUIT,
    };
    Type mType = Type::QUIT;
    Vec2 mPosition;
    KeyCode mKey = KeyCode::UNKNOWN;
    std::string mText;
};

}  // namespace engine
