/*
 * Takes one monster object from appearance to death and back into use. ChangeMonster comes first,
 * since it makes the body group and fills in the status data. UpdateMonster then moves the picture
 * flip, the turn wait and the current motion forward, until AddDamage starts a death countdown
 * that replaces all three. Motions start in InitAction, which sets the first pose, and continue in
 * UpdateAction, which works out the pose from the elapsed share. Both move the body group under
 * the monster, so a motion is a passing offset that ends at a neutral transform.
 */
#include "game/actors/Monster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/frame/RandomManager.h"
#include "game/services/AudioManager.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float STEP_DISTANCE = 5.0f;
constexpr float STEP_RISE = 0.5f;

struct ActionTiming {
    Monster::ACTION mAction;
    float mFinishCount;
};

constexpr ActionTiming ACTION_TIMINGS[] = {
    {Monster::ACTION::ZERO, 0.0f},        {Monster::ACTION::PONIN, 0.5f},
    {Monster::ACTION::HOP, 0.2f},         {Monster::ACTION::STEP_FRONT1, 0.2f},
    {Monster::ACTION::TURN_LEFT, 0.2f},   {Monster::ACTION::TURN_RIGHT, 0.2f},
    {Monster::ACTION::TURN_AROUND, 0.4f},
};

// A boss is drawn twice as deep as an ordinary monster.
engine::Vec3 BodyPicScale(bool bossFlg) {
    return {Monster::BASE_BODY_SCALE, Monster::BASE_BODY_SCALE,
            Monster::BASE_BODY_SCALE * (bossFlg ? 4.0f : 2.0f)};
}

float FinishCountOf(Monster::ACTION act) {
    for (const ActionTiming& timing : ACTION_TIMINGS) {
        if (timing.mAction == act) {
            return timing.mFinishCount;
        }
    }
    return 0.0f;
}

}  // namespace

void Monster::OnCloned(const engine::CloneMap& map) {
    // These must point into the copy's own tree, or moving the copy would move the original's
    // body.
    mBodyGroup = map.Remap(mBodyGroup);
    mBodyPic1 = map.Remap(mBodyPic1);
    mBodyPic2 = map.Remap(mBodyPic2);
}

void Monster::CreateBodyGroup() {
    if (mBodyGroup == nullptr) {
        mBodyGroup = ActorModelUtil::CreatePivot(GetSceneObject(), "BodyGroup");
    }
}

void Monster::ChangeMonster(MonsterId::ID id, int level, bool bossFlg) {
    CreateBodyGroup();
    // Read before InitMonsterStatusData below, so it still tells which monster the loaded pictures
    // belong to.
    const MonsterId::ID previous = mData.mParam->mMonsterId;
    // A reused object may have been left mid-motion when it died.
    StopAction();
    SetMonsterEnableFlg(true);
    mBossFlg = bossFlg;
    mDeathCount = 0.0f;
    // The first turn wait is random rather than taken from mTurnInterval, so every call uses up
    // one draw from RandomManager.
    mTurnWaitCount = 2.0f * RandomManager::Instance().GetRand();
    mData.InitMonsterStatusData(id, level, bossFlg);
    AI_VALUE_INT1 = 0;
    AI_VALUE_INT2 = 0;
    AI_VALUE_FLOAT1 = 0;
    // The same monster keeps its loaded pictures and has only their scale set again, since the
    // boss flag may differ from last time.
    if (id == MonsterId::ID::ZERO || id != previous || mBodyPic1 == nullptr) {
        LoadBodyPics(bossFlg);
    } else {
        mBodyPic1->SetLocalScale(BodyPicScale(bossFlg));
        mBodyPic2->SetLocalScale(BodyPicScale(bossFlg));
    }
    ChangePicNo(2);
    mPicWaitCount = PIC_CHANGE_INTERVAL;
    mBodyGroup->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void Monster::LoadBodyPics(bool bossFlg) {
    // Needs the body group and the new status data in place: the file name comes from mData, and
    // the old pictures are destroyed before the pointers are replaced.
    ActorModelUtil::DestroyChildren(mBodyGroup);
    const std::string path = std::string(MODEL_FOLDER) + mData.mParam->mNameFile;
    mBodyPic1 = ActorModelUtil::AttachModel(mBodyGroup, path + "1", {}, {}, BodyPicScale(bossFlg));
    mBodyPic2 = ActorModelUtil::AttachModel(mBodyGroup, path + "2", {}, {}, BodyPicScale(bossFlg));
}

void Monster::UpdateMonster(float deltaTime) {
    // A dying monster no longer flips pictures, counts down to a turn or moves.
    if (mDeathCount > 0.0f) {
        UpdateDeath(deltaTime);
        return;
    }
    mPicWaitCount -= deltaTime;
    if (mPicWaitCount <= 0.0f) {
        mPicWaitCount = PIC_CHANGE_INTERVAL;
        ChangePicNo(mCurrentPicNo == 1 ? 2 : 1);
    }
    // Stops at exactly zero and stays there until ResetTurnWaitCount or ChangeMonster sets a new
    // wait.
    if (mTurnWaitCount > 0.0f) {
        mTurnWaitCount = std::max(0.0f, mTurnWaitCount - deltaTime);
    }
    // The motion's last pose is drawn with the count at its finish, and the next update stops it.
    // An action of length zero goes straight to the stop.
    if (mActionFinishCount > 0.0f && mActionCount < mActionFinishCount) {
        mActionCount = std::min(mActionCount + deltaTime, mActionFinishCount);
        UpdateAction();
    } else if (mCurrentAction != ACTION::ZERO) {
        StopAction();
    }
}

void Monster::UpdateDeath(float deltaTime) {
    mDeathCount -= deltaTime;
    // Happens once per death: with the count at zero, UpdateMonster no longer comes here.
    if (mDeathCount <= 0.0f) {
        mDeathCount = 0.0f;
        SetMonsterEnableFlg(false);
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_MONSTER_DEATH);
    }
    if (mDeathCount <= DEATH_TIME && mBodyGroup != nullptr) {
        // The angle works out as 3 * PI * mDeathCount, so b swings between 0.5 and -0.5 while the
        // count falls. At zero b is 0.5 and the body ends wide and flat, at (1.5, 0.5, 3).
        const float b = 0.5f * std::cos(2.0f * mDeathCount * 3.0f * PI / 2.0f);
        mBodyGroup->SetLocalScale({1.0f + b, 1.0f - b, 2.0f * (1.0f + b)});
    }
}

bool Monster::IsLiveMonstger() const {
    // Turns false with the killing blow, while the object is still enabled and shown until the
    // countdown ends.
    return mData.mHpNow > 0 && mDeathCount <= 0.0f;
}

void Monster::ResetTurnWaitCount() {
    // mTurnInterval is a percentage of the base interval: 100 gives the base itself and 50 gives
    // half of it.
    mTurnWaitCount = static_cast<float>(mData.mParam->mTurnInterval) * BASE_TURN_INTERVAL * 0.01f;
}

void Monster::SetMonsterEnableFlg(bool flg) {
    mMonsterEnableFlg = flg;
    GetSceneObject()->SetActive(flg);
}

bool Monster::AddDamage(int damage) {
    mData.mHpNow -= damage;
    if (mData.mHpNow > 0) {
        return false;
    }
    // Hit points are held at zero, however large the damage. A further hit on a dying monster
    // returns true again and restarts the countdown, so check IsLiveMonstger first where a death
    // must count once.
    mData.mHpNow = 0;
    mDeathCount = DEATH_START_COUNT;
    return true;
}

bool Monster::InitAction(ACTION act, bool force) {
    if (mCurrentAction != ACTION::ZERO) {
        if (!force) {
            return false;
        }
        // Each motion sets only the part of the transform it uses, so what an interrupted one left
        // behind is cleared through ZERO first.
        if (act != ACTION::ZERO) {
            InitAction(ACTION::ZERO, true);
        }
    }
    mCurrentAction = act;
    mActionCount = 0.0f;
    mActionFinishCount = FinishCountOf(act);
    if (mBodyGroup == nullptr) {
        return true;
    }
    // The starting offset is applied at once; otherwise the body would stand at its neutral place
    // until the first UpdateAction.
    switch (act) {
        case ACTION::ZERO:
            mBodyGroup->SetLocalPosition({0.0f, 0.0f, 0.0f});
            mBodyGroup->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            mBodyGroup->SetLocalScale({1.0f, 1.0f, 1.0f});
            break;
        case ACTION::STEP_FRONT1:
            mBodyGroup->SetLocalPosition({STEP_DISTANCE, 0.0f, 0.0f});
            break;
        case ACTION::TURN_LEFT:
            mBodyGroup->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
            break;
        case ACTION::TURN_RIGHT:
            mBodyGroup->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
            break;
        case ACTION::TURN_AROUND:
            mBodyGroup->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            break;
        default:
            break;
    }
    return true;
}

void Monster::UpdateAction() {
    if (mBodyGroup == nullptr || mActionFinishCount <= 0.0f) {
        return;
    }
    const float e = mActionCount / mActionFinishCount;
    switch (mCurrentAction) {
        case ACTION::PONIN:
            ActorModelUtil::SetSquash(mBodyGroup, 0.1f * std::sin(2.0f * PI * e));
            break;
        case ACTION::HOP:
            // Half a sine wave: up to 1 at the middle of the hop and back to 0 at its end.
            mBodyGroup->SetLocalPosition({0.0f, std::sin(PI * e), 0.0f});
            break;
        case ACTION::STEP_FRONT1:
            // Slides from the offset to the origin while rising: at e = 0.5, x is 2.5 and y is
            // 0.25. The height reached at the end, 0.5, is taken away by the reset to ZERO.
            mBodyGroup->SetLocalPosition({STEP_DISTANCE * (1.0f - e), STEP_RISE * e, 0.0f});
            break;
        case ACTION::TURN_LEFT:
            // The offset shrinks evenly to none: 90 degrees at the start, 45 at e = 0.5 and 0 at
            // the end.
            mBodyGroup->SetLocalEulerAngles({0.0f, 90.0f * (1.0f - e), 0.0f});
            break;
        case ACTION::TURN_RIGHT:
            mBodyGroup->SetLocalEulerAngles({0.0f, -90.0f * (1.0f - e), 0.0f});
            break;
        case ACTION::TURN_AROUND:
            mBodyGroup->SetLocalEulerAngles({0.0f, 180.0f * (1.0f - e), 0.0f});
            break;
        default:
            break;
    }
}

void Monster::StopAction() {
    InitAction(ACTION::ZERO, true);
}

bool Monster::DoPonin(bool force) {
    return InitAction(ACTION::PONIN, force);
}

bool Monster::DoHop(bool force) {
    return InitAction(ACTION::HOP, force);
}

void Monster::DoStepFront1() {
    InitAction(ACTION::STEP_FRONT1, true);
}

void Monster::ApplyTurnTo(DirectionId::ID dir, ACTION act) {
    // The direction is changed before the motion starts, so anything reading it gets the new one
    // without waiting for the body to finish turning.
    SetDirection(dir);
    InitAction(act, true);
}

void Monster::DoTurn(bool left) {
    // The turn is tried on a copy, and if the direction comes out the same, no motion starts.
    GridPositionData turned = mGridPos;
    if (left) {
        turned.TurnLeft();
    } else {
        turned.TurnRight();
    }
    if (turned.mDirection == mGridPos.mDirection) {
        return;
    }
    ApplyTurnTo(turned.mDirection, left ? ACTION::TURN_LEFT : ACTION::TURN_RIGHT);
}

void Monster::DoTurnAround() {
    const DirectionId::ID around = DirectionId::GetAroundDir(mGridPos.mDirection);
    if (around == DirectionId::ID::ZERO) {
        return;
    }
    ApplyTurnTo(around, ACTION::TURN_AROUND);
}

void Monster::DoTurnDir(DirectionId::ID dir) {
    const DirectionId::ID facing = mGridPos.mDirection;
    if (facing == DirectionId::ID::ZERO || dir == facing) {
        return;
    }
    if (dir == DirectionId::GetAroundDir(facing)) {
        DoTurnAround();
        return;
    }
    GridPositionData left = mGridPos;
    left.TurnLeft();
    GridPositionData right = mGridPos;
    right.TurnRight();
    // Only a quarter turn is left to find. A direction that is neither to the left nor to the
    // right changes nothing.
    if (left.mDirection == dir) {
        DoTurn(true);
    } else if (right.mDirection == dir) {
        DoTurn(false);
    }
}

void Monster::ChangePicNo(int picNo) {
    // Any number but 1 counts as 2, so one picture is always chosen; Mob::ChangePicNo would hide
    // both for such a number.
    mCurrentPicNo = picNo == 1 ? 1 : 2;
    if (mBodyPic1 != nullptr) {
        mBodyPic1->SetActive(mCurrentPicNo == 1);
    }
    if (mBodyPic2 != nullptr) {
        mBodyPic2->SetActive(mCurrentPicNo == 2);
    }
}
