/*
 * Holds what the floor needs to run one enemy, from its status to the timers behind its pictures,
 * actions and turns. MonsterManager drives it: UpdateMonster runs first, then a monster whose
 * IsTurn holds gets its turn from MonsterAi, and ResetTurnWaitCount starts the next wait. The
 * behaviours answer through the Do methods and keep their memory between turns in AI_VALUE_INT1.
 */
#pragma once

#include <cstdint>

#include "game/actors/MonsterStatusData.h"
#include "game/grid/BaseObject.h"
#include "game/ids/DirectionId.h"
#include "game/ids/MonsterId.h"

namespace engine {
class SceneObject;
}

// One enemy of a floor: a two-frame voxel figure with its status, a turn
// timer, short timed actions and a death squash.
class Monster : public BaseObject {
public:
    ENGINE_CLONEABLE(Monster)

    static constexpr float BASE_TURN_INTERVAL = 2.0f;
    static constexpr float PIC_CHANGE_INTERVAL = 0.5f;
    static constexpr float DEATH_TIME = 0.5f;
    static constexpr float DEATH_START_COUNT = 0.7f;
    static constexpr float BASE_BODY_SCALE = 0.3f;
    static constexpr const char* MODEL_FOLDER = "Voxels/Monsters/";

    enum class ACTION : int32_t {
        ZERO = 0,
        PONIN = 1,
        HOP = 2,
        STEP_FRONT1 = 3,
        TURN_LEFT = 4,
        TURN_RIGHT = 5,
        TURN_AROUND = 6,
    };

    // Behaviour scratch values, cleared whenever the monster is (re)created.
    int AI_VALUE_INT1 = 0;
    int AI_VALUE_INT2 = 0;
    int AI_VALUE_FLOAT1 = 0;

    void OnCloned(const engine::CloneMap& map) override;

    void ChangeMonster(MonsterId::ID id, int level, bool bossFlg);
    void UpdateMonster(float deltaTime);

    bool IsBoss() const { return mBossFlg; }
    // Separate from IsEnableMonster: MonsterManager still updates an enabled monster that is not
    // live, but gives it no turn.
    bool IsLiveMonstger() const;
    MonsterStatusData& GetData() { return mData; }
    const MonsterStatusData& GetData() const { return mData; }
    // Also marks pool use: MonsterManager hands out a monster again once this is false, and its
    // cell lookup skips it.
    bool IsEnableMonster() const { return mMonsterEnableFlg; }
    // Stays true until ResetTurnWaitCount runs, so a turn held back by a pause is not lost.
    bool IsTurn() const { return mTurnWaitCount <= 0.0f; }
    bool IsActioning() const { return mCurrentAction != ACTION::ZERO; }
    int GetPicNo() const { return mCurrentPicNo; }

    void ResetTurnWaitCount();
    void SetMonsterEnableFlg(bool flg);
    bool AddDamage(int damage);

    bool InitAction(ACTION act, bool force);
    void UpdateAction();
    void StopAction();
    bool DoPonin(bool force);
    bool DoHop(bool force);
    void DoStepFront1();
    void DoTurn(bool left);
    void DoTurnAround();
    void DoTurnDir(DirectionId::ID dir);

    void ChangePicNo(int picNo);

    ACTION GetCurrentAction() const { return mCurrentAction; }
    float GetActionCount() const { return mActionCount; }
    float GetActionFinishCount() const { return mActionFinishCount; }
    float GetTurnWaitCount() const { return mTurnWaitCount; }
    engine::SceneObject* GetBodyGroup() const { return mBodyGroup; }
    engine::SceneObject* GetBodyPic1() const { return mBodyPic1; }
    engine::SceneObject* GetBodyPic2() const { return mBodyPic2; }

private:
    void CreateBodyGroup();
    void LoadBodyPics(bool bossFlg);
    void UpdateDeath(float deltaTime);
    void ApplyTurnTo(DirectionId::ID dir, ACTION act);

    // Null until a body exists; the getters return these pointers unchecked.
    engine::SceneObject* mBodyGroup = nullptr;
    engine::SceneObject* mBodyPic1 = nullptr;
    engine::SceneObject* mBodyPic2 = nullptr;
    bool mMonsterEnableFlg = false;
    bool mBossFlg = false;
    int mCurrentPicNo = 1;
    float mPicWaitCount = PIC_CHANGE_INTERVAL;
    float mDeathCount = 0.0f;
    // Starts at zero, so IsTurn already holds on a new object until the count is reset.
    float mTurnWaitCount = 0.0f;
    ACTION mCurrentAction = ACTION::ZERO;
    float mActionCount = 0.0f;
    float mActionFinishCount = 0.0f;
    MonsterStatusData mData;
};
