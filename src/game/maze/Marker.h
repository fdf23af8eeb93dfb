#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "game/actors/FloorModelNames.h"

namespace engine {
class SceneObject;
}

// The red cone on the cell ahead, or the reach of a ready charged attack.
class Marker : public engine::Behaviour {
public:
    static constexpr float ROTATE_SPEED = 180.0f;
    static constexpr int ATK_RANGE_NUM = 4;
    static constexpr float MODEL_SCALE = 0.25f;
    static constexpr const char* RED_CONE_MODEL_PATH = FloorModelNames::RED_CONE_MODEL;
    static constexpr const char* ATK_RANGE_MODEL_PATH = FloorModelNames::ATK_RANGE_MODEL;

    engine::SceneObject* RED_CONE = nullptr;
    engine::SceneObject* ATK_RANGE_GROUP = nullptr;
    std::array<engine::SceneObject*, ATK_RANGE_NUM> ATK_RANGE{};  // ATK_RANGE_1 .. ATK_RANGE_4

    // A marker under the hero's object: the cone one cell ahead and the range
    // pieces on the four cells ahead, all hidden.
    static Marker* CreateMarker(engine::SceneObject* playerObject);

    void Update(float deltaTime) override { UpdateMarker(deltaTime); }
    void UpdateMarker(float deltaTime);
    void SetRedconeEnableFlg(bool flg);
    void SetAttackRangeEnableFlg(bool flg, int range);

    float GetRotateDegY() const { return mRotateDegY; }

private:
    float mRotateDegY = 0.0f;
};
