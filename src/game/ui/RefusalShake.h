#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class UiText;
}

// A refused button shakes and shows its label in the warning colour for a
// moment, so the refusal is seen as well as heard.
class RefusalShake : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RefusalShake)

    static constexpr float DURATION = 0.6f;
    static constexpr float AMPLITUDE = 10.0f;  // canvas units
    static constexpr float SPEED = 40.0f;      // radians per second

    engine::UiText* LABEL = nullptr;

    void OnCloned(const engine::CloneMap& map) override { LABEL = map.Remap(LABEL); }

    void Play();
    void Update(float deltaTime) override;
    bool IsPlaying() const { return mCount > 0.0f; }

private:
    void Finish();

    float mCount = 0.0f;
    engine::Vec3 mRestPosition;
    engine::Color mRestColor;
};
