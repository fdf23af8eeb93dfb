#pragma once

#include "engine/Affine2.h"

namespace engine {

class SceneObject;
class UiCanvas;

// Where an interface object sits: its map from local rectangle units to canvas
// units, and its rectangle in local units.
struct UiPlacement {
    Affine2 mToCanvas;
    Rect2 mRect;
    float mAlpha = 1.0f;  // product of the group opacities above and at it
};

class UiLayout {
public:
    // The canvas this object is drawn on, or null.
    static UiCanvas* FindCanvas(const SceneObject& object);
    // Placement of any object inside a canvas (objects without a rectangle
    // span their parent's rectangle).
    static UiPlacement Place(const SceneObject& object);
    static Vec2 SizeOf(const SceneObject& object);
    static UiPlacement PlaceChild(const UiPlacement& parent, const SceneObject& child);
    static UiPlacement PlaceCanvas(const UiCanvas& canvas);
};

}  // namespace engine
