/*
 * Works out where interface objects sit by carrying a placement from parent to child. PlaceChild
 * does one step; Place repeats it recursively from the canvas or parentless root down to the
 * object, while a caller already walking the tree can pass each placement on and skip the repeated
 * climb. Nothing is cached, so the results follow the components' current values.
 */
#include "engine/UiLayout.h"

#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "engine/UiRect.h"

namespace engine {

UiCanvas* UiLayout::FindCanvas(const SceneObject& object) {
    for (const SceneObject* p = &object; p != nullptr; p = p->GetParent()) {
        if (auto* canvas = p->GetComponent<UiCanvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

UiPlacement UiLayout::PlaceCanvas(const UiCanvas& canvas) {
    UiPlacement placement;
    placement.mRect = {{0.0f, 0.0f}, canvas.GetSize()};
    return placement;
}

UiPlacement UiLayout::PlaceChild(const UiPlacement& parent, const SceneObject& child) {
    const Vec2 parentSize{parent.mRect.Width(), parent.mRect.Height()};
    const Vec3 pos = child.GetLocalPosition();
    const Vec3 euler = child.GetLocalEulerAngles();
    const Vec3 scale = child.GetLocalScale();
    UiPlacement placement;
    placement.mAlpha = parent.mAlpha;
    Vec2 anchorRef;
    const UiRect* rect = child.GetComponent<UiRect>();
    if (rect != nullptr) {
        const Vec2 anchorMin{parent.mRect.mMin.x + rect->mAnchorMin.x * parentSize.x,
                             parent.mRect.mMin.y + rect->mAnchorMin.y * parentSize.y};
        const Vec2 anchorMax{parent.mRect.mMin.x + rect->mAnchorMax.x * parentSize.x,
                             parent.mRect.mMin.y + rect->mAnchorMax.y * parentSize.y};
        anchorRef = {anchorMin.x + (anchorMax.x - anchorMin.x) * rect->mPivot.x,
                     anchorMin.y + (anchorMax.y - anchorMin.y) * rect->mPivot.y};
        // In a parent 720 wide, anchors 0 and 1, pivot 0.5 and size delta -40 give a reference
        // point at 360 and a width of 680, so the local rectangle runs from -340 to 340.
        const Vec2 size{anchorMax.x - anchorMin.x + rect->mSizeDelta.x,
                        anchorMax.y - anchorMin.y + rect->mSizeDelta.y};
        placement.mRect = {{-rect->mPivot.x * size.x, -rect->mPivot.y * size.y},
                           {(1.0f - rect->mPivot.x) * size.x, (1.0f - rect->mPivot.y) * size.y}};
        placement.mAlpha *= rect->mAlpha;
    } else {
        placement.mRect = parent.mRect;
    }
    // Applied right to left: scale and rotation act about the pivot, which is the local origin,
    // before the result is moved into the parent.
    placement.mToCanvas = parent.mToCanvas *
                          Affine2::Translate({anchorRef.x + pos.x, anchorRef.y + pos.y}) *
                          Affine2::Rotate(euler.z) * Affine2::Scale({scale.x, scale.y});
    return placement;
}

UiPlacement UiLayout::Place(const SceneObject& object) {
    // A canvas ends the climb, and its own position, rotation and scale are ignored.
    if (const auto* canvas = object.GetComponent<UiCanvas>()) {
        return PlaceCanvas(*canvas);
    }
    // With no canvas above, only the size delta and pivot count: there is no parent for the
    // anchors to measure.
    if (object.GetParent() == nullptr) {
        UiPlacement alone;
        if (const auto* rect = object.GetComponent<UiRect>()) {
            alone.mRect = {
                {-rect->mPivot.x * rect->mSizeDelta.x, -rect->mPivot.y * rect->mSizeDelta.y},
                {(1.0f - rect->mPivot.x) * rect->mSizeDelta.x,
                 (1.0f - rect->mPivot.y) * rect->mSizeDelta.y}};
        }
        return alone;
    }
    return PlaceChild(Place(*object.GetParent()), object);
}

Vec2 UiLayout::SizeOf(const SceneObject& object) {
    const UiPlacement p = Place(object);
    return {p.mRect.Width(), p.mRect.Height()};
}

}  // namespace engine
