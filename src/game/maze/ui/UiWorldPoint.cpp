/*
 * Projects a world point to screen pixels and divides by the canvas scale to get canvas units,
 * then moves a widget there if that worked.
 */
#include "game/maze/ui/UiWorldPoint.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "engine/UiLayout.h"

bool UiWorldPoint::ToCanvas(const engine::SceneObject& widget, engine::Vec3 world,
                            engine::Vec2& out) {
    engine::Engine& engine = engine::Engine::Get();
    const engine::Camera* camera = engine.FindMainCamera();
    if (camera == nullptr || engine::UiLayout::FindCanvas(widget) == nullptr) {
        return false;
    }
    const engine::Vec2 screen = engine.GetScreenSize();
    const engine::Vec3 p = camera->WorldToScreenPoint(world, screen);
    // A depth of zero or less is not in front of the camera, so its x and y would mislead.
    if (p.z <= 0.0f) {
        return false;
    }
    // The canvas's own fit of the reference size to the screen.
    const float scale = std::min(screen.x / engine::UiCanvas::REFERENCE_WIDTH,
                                 screen.y / engine::UiCanvas::REFERENCE_HEIGHT);
    if (scale <= 0.0f) {
        return false;
    }
    // At a scale of 0.5, pixel (300, 200) becomes canvas point (600, 400).
    out = {p.x / scale, p.y / scale};
    return true;
}

void UiWorldPoint::Place(engine::SceneObject& widget, engine::Vec3 world) {
    engine::Vec2 point;
    if (ToCanvas(widget, world, point)) {
        // The widget's own z is kept.
        const engine::Vec3 old = widget.GetLocalPosition();
        widget.SetLocalPosition({point.x, point.y, old.z});
    }
}
