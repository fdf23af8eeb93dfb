/*
 * Adds up sideways movement and reports a swipe once the sum passes the threshold. PointerDown
 * must begin each touch, since it clears the sum and the swiped flag.
 */
#include "game/ui/SwipeTracker.h"

void SwipeTracker::PointerDown() {
    mSwipedFlg = false;
    mDragValue = 0.0f;
}

SwipeTracker::SWIPE SwipeTracker::PointerDrag(float deltaX) {
    if (mSwipedFlg) {
        return SWIPE::NONE;
    }
    // Movements in opposite directions cancel: 30, -10 and 31 add up to 51, a swipe to the right.
    mDragValue += deltaX;
    if (mDragValue < -SWIPE_THRESHOLD) {
        mSwipedFlg = true;
        return SWIPE::LEFT;
    }
    if (mDragValue > SWIPE_THRESHOLD) {
        mSwipedFlg = true;
        return SWIPE::RIGHT;
    }
    return SWIPE::NONE;
}
