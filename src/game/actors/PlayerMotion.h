#pragma once

#include "game/actors/Player.h"

namespace engine {
class SceneObject;
}

// The hero's timed motions: each action's pose at progress e (0 to 1).
class PlayerMotion {
public:
    struct Parts {
        engine::SceneObject* mBody;
        engine::SceneObject* mBodyAtk;
        engine::SceneObject* mWeapon;
    };

    static void Apply(Player::ACTION act, float e, const Parts& parts);

private:
    static void ApplyAttack(Player::ACTION act, float e, const Parts& parts);
    static void ApplySpell(Player::ACTION act, float e, const Parts& parts);
};
