#pragma once

#include "engine/Behaviour.h"
#include "engine/UiImage.h"

// A two-layer meter: the front shows the value now, the back trails behind
// after a loss, waiting a moment and then draining.
class LifeBar : public engine::Behaviour {
public:
    static constexpr float DELAY_COUNT = 1.0f;

    engine::UiImage* IMG_BAR_BACK = nullptr;
    engine::UiImage* IMG_BAR_FRONT = nullptr;

    void SetMaxLife(int value) { mLifeMax = value; }
    void SetNowLife(int before, int after);
    // True while the meter still moves.
    bool UpdateLifeBar(float deltaTime);
    void ResetBar();

    int GetLifeMax() const { return mLifeMax; }
    float GetLifeNowBack() const { return mLifeNowBack; }
    int GetLifeNowFront() const { return mLifeNowFront; }

private:
    float CalcFill(float value) const;
    void DrawBack();
    void DrawFront();

    int mLifeMax = 1;
    float mLifeNowBack = 1.0f;
    int mLifeNowFront = 1;
    float mDelayCount = 0.0f;
    float mMeterSpeed = 10.0f;
};
