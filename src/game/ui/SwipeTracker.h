#pragma once

// One touch's sideways swipe: the horizontal drag adds up until it passes
// the threshold either way, and a touch swipes at most once, however long
// the drag. The dungeon turns the hero by it, the field the ring.
class SwipeTracker {
public:
    enum class SWIPE { NONE, LEFT, RIGHT };

    static constexpr float SWIPE_THRESHOLD = 50.0f;  // screen pixels; exactly this fires nothing

    void PointerDown();
    // The swipe this movement completes, if any.
    SWIPE PointerDrag(float deltaX);
    bool HasSwiped() const { return mSwipedFlg; }

private:
    float mDragValue = 0.0f;
    bool mSwipedFlg = false;
};
