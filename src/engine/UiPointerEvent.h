#pragma once

#include "engine/Math.h"

namespace engine {

// A pointer event as handlers see it: screen pixels, x right, y down; the
// delta is the movement since the previous event of the same touch.
struct UiPointerEvent {
    Vec2 mPosition;
    Vec2 mDelta;
};

}  // namespace engine
