/*
 * Declares the hero as a grid object that plays one timed action at a time, can charge an attack
 * alongside it, and carries its own equipment status. Callers start actions through the Do methods
 * and must call UpdatePlayer every frame, since the action and charge counts advance nowhere else.
 * The counts share the unit of deltaTime, and the queries read the state those calls leave behind.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/grid/BaseObject.h"
#include "game/ids/ArmorId.h"
#include "game/ids/EffectId.h"
#include "game/ids/RingId.h"
#include "game/ids/WeaponId.h"
#include "game/ids/WeaponTypeId.h"
#include "game/rules/PlayerStatusData.h"

namespace engine {
class SceneObject;
}
class Effect;

// The hero on the grid: body, worn armour, held weapon and grave marker, its
// derived status, and the short timed actions the maze controller asks for.
class Player : public BaseObject {
public:
    // Charging time needed before IsCharged turns true.
    static constexpr float MAX_CHARGE_COUNT = 0.75f;
    // Multiplies durations, so 1.25 makes an action a quarter longer.
    static constexpr float SLOW_DOWN_RATIO = 1.25f;
    // The highest valid index, not a count: slots 0 to 6 make seven.
    static constexpr int MAX_CARRY_INDEX = 6;
    static constexpr const char* BODY_MODEL_PATH = "Voxels/Player/body";
    static constexpr const char* GRAVE_MODEL_PATH = "Voxels/Player/grave";

    // ZERO is the idle state that finished actions return to. Each value needs a row in
    // ACTION_TIMINGS in Player.cpp.
    enum class ACTION : int32_t {
        ZERO = 0,
        PONIN = 1,
        CHON = 2,
        ZUB = 3,
        HOP = 4,
        LANDING = 5,
        STEP_FRONT1 = 6,
        STEP_BACK1 = 7,
        TURN_LEFT = 8,
        TURN_RIGHT = 9,
        ATTACK_SWORD = 10,
        ATTACK_KNIFE = 11,
        ATTACK_HAMMER = 12,
        ATTACK_SPEAR = 13,
        ATTACK_BOW = 14,
        ATTACK_WAND = 15,
        ATTACK_DICE = 16,
        ATTACK_MAGIC = 17,
    };

    // Scene parts; BODY_ATK_GROUP moves with BODY_GROUP, armour and weapon follow the body.
    engine::SceneObject* BODY_GROUP = nullptr;
    engine::SceneObject* BODY_ATK_GROUP = nullptr;
    engine::SceneObject* ARMOR_GROUP = nullptr;
    engine::SceneObject* WEAPON_GROUP = nullptr;
    engine::SceneObject* GRAVE_GROUP = nullptr;
    // CreatePlayerObject leaves both effects null, and UpdatePlayer skips them until they are set.
    Effect* ATTACK_EFFECT = nullptr;
    Effect* DAMAGE_EFFECT = nullptr;

    // Builds the hero's object with its groups, body and grave under `parent`.
    static Player* CreatePlayerObject(engine::SceneObject* parent);

    void UpdatePlayer(float deltaTime);

    // Without force an action starts only from ZERO; the result tells whether it started.
    bool InitAction(ACTION act, bool force);
    void UpdateAction();
    void StopAction();
    bool DoPonin(bool force);
    bool DoChon(bool force);
    bool DoZub(bool force);
    bool DoHop(bool force);
    bool DoLanding(bool force);
    void DoStepFront1(bool tiredness);
    void DoStepBack1(bool tiredness);
    void DoTurn(bool left, bool tiredness);
    float DoAttack(bool force, bool tiredness, bool magicMotion);
    void DoStepSlowDown();

    void ChargeStart();
    void ChargeStop();
    bool IsCharging() const { return mChargeFlg; }
    // Stays true after the charge fills until ChargeStart or ChargeStop clears the count.
    bool IsCharged() const { return mChargeCount >= MAX_CHARGE_COUNT; }

    bool IsActioning() const { return mCurrentAction != ACTION::ZERO; }
    bool IsAbleControl() const;
    bool IsAbleStep() const;
    // Remains true past the moment of the hit, until the attack motion ends or is replaced.
    bool IsAttacking() const { return mAttackingFlg; }

    void SetGravePose(bool grave);
    bool IsGrave() const;

    PlayerStatusData& GetData() { return mData; }
    const PlayerStatusData& GetData() const { return mData; }

    ACTION GetCurrentAction() const { return mCurrentAction; }
    float GetActionCount() const { return mActionCount; }
    float GetActionFinishCount() const { return mActionFinishCount; }
    float GetDamageDelayCount() const { return mDamageDelayCount; }
    float GetChargeCount() const { return mChargeCount; }

    void ChangeWeapon(WeaponId::ID id, int weaponLevel, int eigenvalue);
    void ChangeArmor(ArmorId::ID id, int armorLevel, int eigenvalue);
    void ChangeRing(RingId::ID id, int ringLevel);
    void ChangeWeaponByCarryIndex(int index);
    // The attack effects (the held weapon's first) and the models of every
    // weapon carried, so a weapon changed mid-floor shows prepared ones.
    struct CarriedWeaponLooks {
        // Holds pairs, the normal attack's effect before the charged one's.
        std::vector<EffectId::ID> mEffects;
        std::vector<std::string> mModels;
    };
    CarriedWeaponLooks GetCarriedWeaponLooks() const;
    void ChangeArmorByCarryIndex(int index);
    void ChangeRingByCarryIndex(int index);

    static engine::Vec3 GetWeaponDefaultPosition(WeaponTypeId::ID type);
    static engine::Vec3 GetWeaponDefaultEuler(WeaponTypeId::ID type);

private:
    void ResetPose();
    void UpdateChargeSwell(float deltaTime);
    static ACTION GetAttackAction(WeaponTypeId::ID type);

    PlayerStatusData mData;
    // Set from ChargeStart to ChargeStop, also while the charge is paused or already full.
    bool mChargeFlg = false;
    float mChargeCount = 0.0f;
    ACTION mCurrentAction = ACTION::ZERO;
    // Runs from 0 up to mActionFinishCount; their quotient is the progress given to PlayerMotion.
    float mActionCount = 0.0f;
    float mDamageDelayCount = 0.0f;
    // Zero while idle, which makes UpdatePlayer leave the action alone.
    float mActionFinishCount = 0.0f;
    bool mAttackingFlg = false;
    // False from DoStepSlowDown until the next action starts; IsAbleStep reads it.
    bool mStepSkipEnableFlg = true;
};
