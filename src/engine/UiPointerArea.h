#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/UiPointerEvent.h"

namespace engine {

// Reports pointer down, drag (with its delta) and up on its rectangle.
class UiPointerArea final : public Component {
public:
    ENGINE_CLONEABLE(UiPointerArea)

    std::function<void(const UiPointerEvent&)> mOnDown;
    std::function<void(const UiPointerEvent&)> mOnDrag;
    std::function<void(const UiPointerEvent&)> mOnUp;
    // Also told of the touches that begin on a button inside it, so a swipe
    // may start anywhere; the button still clicks unless the area takes the
    // touch over (UiSystem::TakeTouchFromButton).
    bool mSeesButtonTouches = false;
};

}  // namespace engine
