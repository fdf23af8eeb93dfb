/*
 * Shakes an object sideways for DURATION seconds while its label is tinted, then restores both.
 * Play stores the resting position and colour and starts the countdown, Update derives the offset
 * from the time left, and Finish puts the stored values back.
 */
#include "game/ui/RefusalShake.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/ui/UiStyle.h"

void RefusalShake::Play() {
    // A second Play during a shake only restarts the countdown. Storing again would take the
    // shifted position and warning colour as the resting ones.
    if (!IsPlaying()) {
        mRestPosition = GetSceneObject()->GetLocalPosition();
        if (LABEL != nullptr) {
            mRestColor = LABEL->mColor;
        }
    }
    mCount = DURATION;
    if (LABEL != nullptr) {
        LABEL->mColor = UiStyle::WARNING_COLOR;
    }
}

void RefusalShake::Update(float deltaTime) {
    if (!IsPlaying()) {
        return;
    }
    mCount -= deltaTime;
    if (mCount <= 0.0f) {
        Finish();
        return;
    }
    const float fade = mCount / DURATION;
    // The sine starts at 0, so the motion begins at rest, and the swing shrinks with the time
    // left: at 0.3 of 0.6 seconds it reaches at most 5 units.
    const float offset = AMPLITUDE * fade * std::sin((DURATION - mCount) * SPEED);
    GetSceneObject()->SetLocalPosition(
        {mRestPosition.x + offset, mRestPosition.y, mRestPosition.z});
}

void RefusalShake::Finish() {
    mCount = 0.0f;
    GetSceneObject()->SetLocalPosition(mRestPosition);
    if (LABEL != nullptr) {
        LABEL->mColor = mRestColor;
    }
}
