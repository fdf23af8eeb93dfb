#pragma once

#include <cstdint>

// The tutorial box's hints, shared by the panel (which names them
// HudPanel::TUTORIAL_ITEM) and the floor controller that shows them.
struct TutorialItemKind {
    enum class TUTORIAL_ITEM : int32_t {
        ZERO = 0,
        TAP = 1,
        SWIPE_LEFT = 2,
        SWIPE_RIGHT = 3,
        CHARGE = 4,
        NUM = 5
    };
};
