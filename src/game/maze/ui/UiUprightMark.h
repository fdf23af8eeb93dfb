#pragma once

#include "engine/Behaviour.h"

// Keeps a mark level on screen while its parent is turned (the fan-shaped
// touch areas of the one-hand layouts).
class UiUprightMark : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(UiUprightMark)

    void Start() override { Straighten(); }
    void Update(float deltaTime) override;

private:
    void Straighten();
};
