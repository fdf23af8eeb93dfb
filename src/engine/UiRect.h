#pragma once

#include "engine/Affine2.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A widget's rectangle, laid out against its parent's rectangle the familiar
// way: anchors (fractions of the parent), pivot, and a size delta. The owner's
// local position x/y is the anchored position, its euler z the rotation and
// its scale x/y the scale. Interface units are canvas units, y up.
class UiRect final : public Component {
public:
    ENGINE_CLONEABLE(UiRect)

    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta{100.0f, 100.0f};
    // Multiplies the opacity of everything drawn at and below this rectangle.
    float mAlpha = 1.0f;

    // Anchors at one point: size equals the size delta.
    void SetFixed(Vec2 anchor, Vec2 pivot, Vec2 size);
    // Stretches over the parent with margins (left, bottom, right, top).
    void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Size with the current anchors, given the parent's size.
    void SetSize(float width, float height);
    Vec2 GetSize() const;
    Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
};

}  // namespace engine
