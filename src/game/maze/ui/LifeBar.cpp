/*
 * Draws a life bar as two images scaled along x: the front jumps to the new life, and the back
 * trails after it. SetNowLife starts a change; UpdateLifeBar then needs calling each frame and
 * returns true while the delay or the drain is running.
 */
#include "game/maze/ui/LifeBar.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace {

constexpr float DEATH_DELAY_COUNT = 0.2f;

void SetFill(engine::UiImage* image, float fill) {
    if (image == nullptr) {
        return;
    }
    engine::SceneObject* object = image->GetSceneObject();
    const engine::Vec3 scale = object->GetLocalScale();
    object->SetLocalScale({fill, scale.y, scale.z});
}

}  // namespace

float LifeBar::CalcFill(float value) const {
    if (mLifeMax <= 0) {
        return 0.0f;
    }
    return value / static_cast<float>(mLifeMax);
}

void LifeBar::DrawBack() {
    SetFill(IMG_BAR_BACK, CalcFill(mLifeNowBack));
}

void LifeBar::DrawFront() {
    SetFill(IMG_BAR_FRONT, CalcFill(static_cast<float>(mLifeNowFront)));
}

void LifeBar::SetNowLife(int before, int after) {
    mLifeNowBack = static_cast<float>(before);
    mLifeNowFront = after;
    DrawBack();
    DrawFront();
    mDelayCount = after <= 0 ? DEATH_DELAY_COUNT : DELAY_COUNT;
    // The speed is the life lost per second, so any loss drains in about one second: 80 to 50 runs
    // at 30. After a gain the back is already below the front and does not move.
    mMeterSpeed = mLifeMax <= 0 ? 10.0f : static_cast<float>(before - after);
}

bool LifeBar::UpdateLifeBar(float deltaTime) {
    if (mDelayCount > 0.0f) {
        mDelayCount -= deltaTime;
        return true;
    }
    const float front = static_cast<float>(mLifeNowFront);
    if (mLifeNowBack > front) {
        mLifeNowBack = std::max(mLifeNowBack - mMeterSpeed * deltaTime, front);
        DrawBack();
        return true;
    }
    return false;
}

void LifeBar::ResetBar() {
    mLifeNowFront = mLifeMax;
    DrawFront();
}
