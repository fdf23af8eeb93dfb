/*
 * Declares a floor treasure whose details depend on its kind: the one stored option is read as a
 * weapon, armour, ring or item identifier by the matching getter. ChangeTrap must run before the
 * object is shown or taken, as it builds the body and resets the state; DoGetTrapAction then
 * starts the pick-up and repeated UpdateTrap calls carry it to its end.
 */
#pragma once

#include <cstdint>

#include "game/grid/BaseObject.h"
#include "game/ids/ArmorId.h"
#include "game/ids/ItemId.h"
#include "game/ids/RingId.h"
#include "game/ids/TrapId.h"
#include "game/ids/WeaponId.h"

namespace engine {
class SceneObject;
}

// Something lying on a floor cell that the hero takes by stepping on it:
// coins, food, equipment or an item, with its short pick-up animation.
class Trap : public BaseObject {
public:
    ENGINE_CLONEABLE(Trap)

    static constexpr float BASE_BODY_SCALE = 0.3f;
    static constexpr float GET_COIN_TIME = 0.5f;
    static constexpr float EAT_MEAT_TIME = 0.6f;
    static constexpr const char* MODEL_FOLDER = "Voxels/Traps/";

    enum class ACTION : int32_t {
        ZERO = 0,
        GET_COIN = 1,
        EAT_MEAT = 2,
    };

    void OnCloned(const engine::CloneMap& map) override;

    void ChangeTrap(TrapId::ID id, int level, int option);
    void UpdateTrap(float deltaTime);

    TrapId::ID GetTrapId() const { return mTrapId; }
    int GetTrapLevel() const { return mTrapLevel; }
    int GetTrapOption() const { return mTrapOption; }
    WeaponId::ID GetTrapWeaponId() const;
    ArmorId::ID GetTrapArmorId() const;
    RingId::ID GetTrapRingId() const;
    ItemId::ID GetTrapItemId() const;
    bool IsEnableTrap() const { return mTrapEnableFlg; }
    bool IsTaked() const { return mTakedFlg; }

    void SetTrapEnableFlg(bool flg);
    void DoGetTrapAction();
    void InitAction(ACTION act);
    void UpdateAction();

    ACTION GetCurrentAction() const { return mCurrentAction; }
    engine::SceneObject* GetBodyGroup() const { return mBodyGroup; }
    engine::SceneObject* GetBodyPic() const { return mBodyPic; }

private:
    void CreateBodyGroup();

    engine::SceneObject* mBodyGroup = nullptr;
    engine::SceneObject* mBodyPic = nullptr;
    // Also the pool's mark: TrapManager hands out a trap for reuse when this is false.
    bool mTrapEnableFlg = false;
    // Set as soon as the pick-up begins, while the object may still be visible; ChangeTrap clears
    // it.
    bool mTakedFlg = false;
    TrapId::ID mTrapId = TrapId::ID::ZERO;
    int mTrapLevel = 1;
    int mTrapOption = 0;
    ACTION mCurrentAction = ACTION::ZERO;
    // Time played so far, from 0 up to mActionFinishCount.
    float mActionCount = 0.0f;
    float mActionFinishCount = 0.0f;
    // Stays set after the animation ends, until the next ChangeTrap.
    bool mDisableReserve = false;
};
