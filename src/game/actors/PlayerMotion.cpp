/*
 * Poses the hero's body, attack and weapon groups for one moment of an action, with e running from
 * 0 at its start to 1 at its end. Apply handles steps, turns and bounces itself and hands attacks
 * on to ApplyAttack or ApplySpell. Poses are computed from e alone, and a stretch of e without a
 * branch leaves the groups as the last call set them. What remains at the end is cleared by
 * Player's return to ZERO.
 */
#include "game/actors/PlayerMotion.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Must equal the CELL in Player.cpp, which places the body before the first call here.
constexpr float CELL = 5.0f;

// Sets the local x and y of a group, keeping z.
void Pos(engine::SceneObject* group, float x, float y) {
    const engine::Vec3 p = group->GetLocalPosition();
    group->SetLocalPosition({x, y, p.z});
}

void PosY(engine::SceneObject* group, float y) {
    const engine::Vec3 p = group->GetLocalPosition();
    group->SetLocalPosition({p.x, y, p.z});
}

void PosX(engine::SceneObject* group, float x) {
    const engine::Vec3 p = group->GetLocalPosition();
    group->SetLocalPosition({x, p.y, p.z});
}

// The weapon's rotation about the z axis.
void Roll(engine::SceneObject* weapon, float degrees) {
    weapon->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void Yaw(engine::SceneObject* group, float degrees) {
    group->SetLocalEulerAngles({0.0f, degrees, 0.0f});
}

// The swing of a sword and the blow of a hammer: up and forward, then back.
void Swing(const PlayerMotion::Parts& parts, float f, float lift, bool strike) {
    // Takes f from 0 to 1 for each half. The strike moves x from 0 to -1.25 and the roll from -45
    // to 45; the return starts from those same values and brings both to 0, so the halves join
    // without a jump.
    if (strike) {
        Pos(parts.mBodyAtk, -1.25f * f, lift * std::sin(PI * f));
        Roll(parts.mWeapon, 90.0f * f - 45.0f);
    } else {
        Pos(parts.mBodyAtk, -1.25f * (1.0f - f), lift * std::sin(PI * f));
        Roll(parts.mWeapon, 45.0f * (1.0f - f));
    }
}

// The wind-up wobble of the hammer and the wand.
void WindUp(const PlayerMotion::Parts& parts, float e) {
    // The factor 3.33 gives about one full wobble over the wind-up from e = 0.2 to 0.5, as 0.3 *
    // 3.33 is close to 1.
    ActorModelUtil::SetSquash(parts.mBodyAtk, 0.1f * std::sin(2.0f * PI * 3.33f * (e - 0.25f)));
}

}  // namespace

void PlayerMotion::Apply(Player::ACTION act, float e, const Parts& parts) {
    // One missing group cancels the whole pose, so the helpers can use their group unchecked.
    if (parts.mBody == nullptr || parts.mBodyAtk == nullptr || parts.mWeapon == nullptr) {
        return;
    }
    switch (act) {
        case Player::ACTION::PONIN:
        case Player::ACTION::CHON:
            ActorModelUtil::SetSquash(parts.mBody, 0.1f * std::sin(2.0f * PI * e));
            break;
        case Player::ACTION::ZUB:
            // One full wobble fits into the first half; the body then keeps still for the rest of
            // the action.
            if (e < 0.5f) {
                ActorModelUtil::SetSquash(parts.mBody, 0.05f * std::sin(4.0f * PI * e));
            }
            break;
        case Player::ACTION::HOP:
            PosY(parts.mBody, 0.5f * std::sin(PI * e));
            break;
        case Player::ACTION::LANDING:
            // Starts at a height of about 0.69, peaks at 1.25 near e = 0.42 and is still about
            // 0.24 up at e = 1; the pose reset brings it to the ground.
            PosY(parts.mBody, 1.25f * std::sin((e + 0.25f) * 3.0f * PI / 4.0f));
            break;
        case Player::ACTION::STEP_FRONT1:
            // Slides from one cell off back to 0, so halfway through x is 2.5 and the hop is at
            // its top of 0.25.
            Pos(parts.mBody, CELL * (1.0f - e), 0.25f * std::sin(PI * e));
            ActorModelUtil::SetSquash(parts.mBodyAtk, 0.075f * std::sin(2.0f * PI * e));
            break;
        case Player::ACTION::STEP_BACK1:
            Pos(parts.mBody, -CELL * (1.0f - e), 0.5f * std::sin(PI * e));
            ActorModelUtil::SetSquash(parts.mBodyAtk, 0.075f * std::sin(2.0f * PI * e));
            break;
        case Player::ACTION::TURN_LEFT:
        case Player::ACTION::TURN_RIGHT:
            // Begins at the angle InitAction set and unwinds to 0: at e = 0.5 a left turn still
            // shows 45 degrees.
            Yaw(parts.mBody, (act == Player::ACTION::TURN_LEFT ? 90.0f : -90.0f) * (1.0f - e));
            ActorModelUtil::SetSquash(parts.mBodyAtk, 0.1f * std::sin(2.0f * PI * e));
            break;
        case Player::ACTION::ATTACK_WAND:
        case Player::ACTION::ATTACK_DICE:
        case Player::ACTION::ATTACK_MAGIC:
            ApplySpell(act, e, parts);
            break;
        default:
            // Also reached by ZERO, for which ApplyAttack does nothing.
            ApplyAttack(act, e, parts);
            break;
    }
}

void PlayerMotion::ApplyAttack(Player::ACTION act, float e, const Parts& parts) {
    switch (act) {
        case Player::ACTION::ATTACK_SWORD:
            if (e < 0.5f) {
                // Doubling e stretches each half of the action to a full 0 to 1 for Swing.
                Swing(parts, 2.0f * e, 2.0f, true);
            } else {
                Swing(parts, 2.0f * e - 1.0f, 0.75f, false);
            }
            break;
        case Player::ACTION::ATTACK_KNIFE:
            // Between 0.4 and 0.5 neither branch runs, so the lunge is held for a moment before
            // the body goes back.
            if (e < 0.4f) {
                const float u = 2.5f * e;
                Pos(parts.mBodyAtk, -1.25f * u, 0.25f * std::sin(PI * u));
                PosX(parts.mWeapon, 0.5f - 1.5f * u);
            } else if (e >= 0.5f) {
                const float v = 2.0f * (e - 0.5f);
                Pos(parts.mBodyAtk, -1.25f * (1.0f - v), std::sin(PI * v));
                PosX(parts.mWeapon, 1.0f - v);
            }
            break;
        case Player::ACTION::ATTACK_HAMMER:
            if (e < 0.2f) {
                // Reaches -45 degrees at e = 0.2, the angle from which the strike starts, and
                // holds it through the wind-up.
                Roll(parts.mWeapon, -225.0f * e);
            } else if (e < 0.5f) {
                WindUp(parts, e);
            } else if (e < 0.75f) {
                // Maps the quarter from 0.5 to 0.75 onto 0 to 1, so the blow lands when the damage
                // delay of 0.75 runs out.
                Swing(parts, 4.0f * (e - 0.5f), 2.0f, true);
            } else {
                Swing(parts, 4.0f * (e - 0.75f), 0.75f, false);
            }
            break;
        case Player::ACTION::ATTACK_SPEAR:
            // The thrust takes a quarter of the time, stays extended until 0.5, and is then drawn
            // back over the whole second half.
            if (e < 0.25f) {
                const float u = 4.0f * e;
                Pos(parts.mBodyAtk, -1.25f * u, 0.25f * std::sin(PI * u));
                PosX(parts.mWeapon, -2.0f * u);
            } else if (e >= 0.5f) {
                const float f = 2.0f * (e - 0.5f);
                Pos(parts.mBodyAtk, -1.25f * (1.0f - f), 1.5f * std::sin(PI * f));
                PosX(parts.mWeapon, -2.0f * (1.0f - f));
            }
            break;
        case Player::ACTION::ATTACK_BOW:
            if (e < 0.4f) {
                const float u = 2.5f * e;
                Pos(parts.mBodyAtk, -0.75f * u, std::sin(PI * u));
                Roll(parts.mWeapon, 10.0f * u);
            } else if (e >= 0.6f) {
                // After a hold from 0.4 to 0.6 the roll goes from 10 past 0 to -5 degrees; the
                // pose reset removes that remainder.
                const float f = 2.5f * (e - 0.6f);
                Pos(parts.mBodyAtk, -0.75f * (1.0f - f), 0.75f * std::sin(PI * f));
                Roll(parts.mWeapon, 10.0f - 15.0f * f);
            }
            break;
        default:
            break;
    }
}

void PlayerMotion::ApplySpell(Player::ACTION act, float e, const Parts& parts) {
    switch (act) {
        case Player::ACTION::ATTACK_WAND:
            if (e < 0.2f) {
                // Reaches -30 degrees at e = 0.2, where the strike after the wind-up takes over.
                Roll(parts.mWeapon, -150.0f * e);
            } else if (e < 0.5f) {
                WindUp(parts, e);
            } else if (e < 0.75f) {
                // The strike ends at e = 0.75, which is also the wand's damage delay of 0.6 out of
                // 0.8.
                const float f = 4.0f * (e - 0.5f);
                Pos(parts.mBodyAtk, -0.75f * f, std::sin(PI * f));
                Roll(parts.mWeapon, 60.0f * f - 30.0f);
            } else {
                const float f = 4.0f * (e - 0.75f);
                Pos(parts.mBodyAtk, -0.75f * (1.0f - f), 0.75f * std::sin(PI * f));
                Roll(parts.mWeapon, 45.0f * (1.0f - f));
            }
            break;
        case Player::ACTION::ATTACK_DICE:
            if (e < 0.5f) {
                const float u = 2.0f * e;
                // The weapon itself flies out 3 units in an arc and returns in the second half. It
                // is farthest away at e = 0.5, when the damage delay of 0.25 out of 0.5 ends.
                Pos(parts.mWeapon, -3.0f * u, 1.5f * std::sin(PI * u));
                Roll(parts.mWeapon, 60.0f * (1.0f - u));
                PosY(parts.mBodyAtk, std::sin(PI * u));
            } else {
                const float v = 2.0f * (e - 0.5f);
                Pos(parts.mWeapon, -3.0f * (1.0f - v), 1.5f * std::sin(PI * v));
                Roll(parts.mWeapon, 60.0f * (1.0f - v));
                ActorModelUtil::SetSquash(parts.mBodyAtk, 0.1f * std::sin(2.0f * PI * v));
            }
            break;
        case Player::ACTION::ATTACK_MAGIC:
            if (e < 0.5f) {
                // The squash runs from about 0.07 through 0 at e = 0.25 to about -0.07 at e = 0.5,
                // a slow change of shape before the hop.
                ActorModelUtil::SetSquash(parts.mBodyAtk,
                                          0.1f * std::cos((2.0f * e + 0.5f) * PI / 2.0f));
            } else if (e < 0.75f) {
                // A single hop of height 1 that is back at 0 when e reaches 0.75. It starts as the
                // damage delay of 0.6 out of 1.2 ends.
                PosY(parts.mBodyAtk, std::sin(4.0f * PI * (e - 0.5f)));
            } else {
                // One full wobble over the last quarter, ending at normal shape.
                ActorModelUtil::SetSquash(parts.mBodyAtk, 0.1f * std::sin(8.0f * PI * (e - 0.75f)));
            }
            break;
        default:
            break;
    }
}
