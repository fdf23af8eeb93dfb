#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
}

// The red cone on the cell ahead, or the reach of a ready charged attack.
class Marker : public engine::Behaviour {
public:
    static constexpr float ROTATE_SPEED = 180.0f;
    static constexpr int ATK_RANGE_NUM = 4;

    engine::SceneObject* RED_CONE = nullptr;
    engine::SceneObject* ATK_RANGE_GROUP = nullptr;
    std::array<engine::SceneObject*, ATK_RANGE_NUM> ATK_RANGE{};  // ATK_RANGE_1 .. ATK_RANGE_4

    void Update(float deltaTime) override { UpdateMarker(deltaTime); }
    void UpdateMarker(float deltaTime);
    void SetRedconeEnableFlg(bool flg);
    void SetAttackRangeEnableFlg(bool flg, int range);

    float GetRotateDegY() const { return mRotateDegY; }

private:
    float mRotateDegY = 0.0f;
};
