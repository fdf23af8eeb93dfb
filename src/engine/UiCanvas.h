#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The root of an interface tree. The 720 x 1280 reference is scaled to fit the
// screen; the canvas then spans the whole screen in reference units, so
// anchored widgets stay at the edges of any window shape.
class UiCanvas final : public Component {
public:
    ENGINE_CLONEABLE(UiCanvas)

    static constexpr float REFERENCE_WIDTH = 720.0f;
    static constexpr float REFERENCE_HEIGHT = 1280.0f;

    int mSortOrder = 0;  // higher draws in front

    // Set by the interface system for the current screen.
    void UpdateForScreen(float screenWidth, float screenHeight);
    float GetScale() const { return mScale; }  // screen pixels per canvas unit
    Vec2 GetSize() const { return mSize; }     // canvas units
    Vec2 GetScreenSize() const { return mScreenSize; }
    Vec2 ScreenToCanvas(Vec2 screenTopDown) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

private:
    float mScale = 1.0f;
    Vec2 mSize{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    Vec2 mScreenSize{REFERENCE_WIDTH, REFERENCE_HEIGHT};
};

}  // namespace engine
