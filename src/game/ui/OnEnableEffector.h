#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

// Scales its object in from nothing whenever it is shown.
class OnEnableEffector : public engine::Behaviour {
public:
    enum class TYPE : int32_t { ZERO = 0, SCALE_Y = 1, SCALE_XY = 2, SCALE_X = 3 };

    ENGINE_CLONEABLE(OnEnableEffector)

    TYPE EFFECT_TYPE = TYPE::ZERO;
    float BASE_SCALE = 1.0f;
    float SPEED = 4.0f;

    void OnEnable() override;
    void Update(float deltaTime) override;
    bool IsFinished() const { return mFinishFlg; }

private:
    bool mFinishFlg = true;
};
