#pragma once

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

// Puts an interface object over a point of the 3D view.
struct UiWorldPoint {
    // The canvas point (origin bottom left, y up) the main camera sees the
    // world point at; false when there is no camera or canvas, or the point is
    // behind the camera.
    static bool ToCanvas(const engine::SceneObject& widget, engine::Vec3 world, engine::Vec2& out);
    // Moves a widget anchored at its canvas's bottom left over a world point;
    // a point behind the camera leaves it where it is.
    static void Place(engine::SceneObject& widget, engine::Vec3 world);
};
