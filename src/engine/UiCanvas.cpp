/*
 * Fits the reference rectangle into the screen with one scale and converts points between top-down
 * screen pixels and bottom-up canvas units.
 */
#include "engine/UiCanvas.h"

#include <algorithm>

namespace engine {

void UiCanvas::UpdateForScreen(float screenWidth, float screenHeight) {
    screenWidth = std::max(screenWidth, 1.0f);
    screenHeight = std::max(screenHeight, 1.0f);
    mScreenSize = {screenWidth, screenHeight};
    // A 1440 x 1280 screen gives min(2, 1) = 1, so the canvas becomes 1440 x 1280 units.
    mScale = std::min(screenWidth / REFERENCE_WIDTH, screenHeight / REFERENCE_HEIGHT);
    mSize = {screenWidth / mScale, screenHeight / mScale};
}

Vec2 UiCanvas::ScreenToCanvas(Vec2 s) const {
    return {s.x / mScale, (mScreenSize.y - s.y) / mScale};
}

Vec2 UiCanvas::CanvasToScreen(Vec2 c) const {
    return {c.x * mScale, mScreenSize.y - c.y * mScale};
}

}  // namespace engine
