/*
 * Sets and reads a rectangle in terms of margins, sizes and positions by translating them into
 * anchors, size delta and the owner's local position. Sizes that depend on the parent are computed
 * through UiLayout at the time of the call.
 */
#include "engine/UiRect.h"

#include "engine/SceneObject.h"
#include "engine/UiLayout.h"

namespace engine {

void UiRect::SetFixed(Vec2 anchor, Vec2 pivot, Vec2 size) {
    mAnchorMin = anchor;
    mAnchorMax = anchor;
    mPivot = pivot;
    mSizeDelta = size;
}

void UiRect::SetStretch(float left, float bottom, float right, float top) {
    mAnchorMin = {0.0f, 0.0f};
    mAnchorMax = {1.0f, 1.0f};
    mPivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right in a parent 100 wide give a size delta of -40 and a shift of
    // -10: from 10 to 70.
    mSizeDelta = {-(left + right), -(bottom + top)};
    if (GetSceneObject() != nullptr) {
        const Vec3 p = GetSceneObject()->GetLocalPosition();
        GetSceneObject()->SetLocalPosition({(left - right) * 0.5f, (bottom - top) * 0.5f, p.z});
    }
}

void UiRect::SetSize(float width, float height) {
    Vec2 parentSize{0.0f, 0.0f};
    if (GetSceneObject() != nullptr && GetSceneObject()->GetParent() != nullptr) {
        parentSize = UiLayout::SizeOf(*GetSceneObject()->GetParent());
    }
    // Undoes PlaceChild's size sum: 150 wide with anchors 0 and 1 in a parent of 200 gives -50.
    mSizeDelta = {width - (mAnchorMax.x - mAnchorMin.x) * parentSize.x,
                  height - (mAnchorMax.y - mAnchorMin.y) * parentSize.y};
}

Vec2 UiRect::GetSize() const {
    if (GetSceneObject() == nullptr) {
        return mSizeDelta;
    }
    return UiLayout::SizeOf(*GetSceneObject());
}

Vec2 UiRect::GetAnchoredPosition() const {
    if (GetSceneObject() == nullptr) {
        return {};
    }
    const Vec3 p = GetSceneObject()->GetLocalPosition();
    return {p.x, p.y};
}

void UiRect::SetAnchoredPosition(Vec2 p) {
    if (GetSceneObject() != nullptr) {
        const Vec3 old = GetSceneObject()->GetLocalPosition();
        GetSceneObject()->SetLocalPosition({p.x, p.y, old.z});
    }
}

}  // namespace engine
