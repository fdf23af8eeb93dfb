/*
 * Drives a character through short timed actions. InitAction is the one place where the current
 * action changes: it resets the counters and takes the length from a table. UpdateMob then adds
 * time and UpdateAction sets the pose from the elapsed share, until a return to ZERO makes the mob
 * idle again. UpdateIdle picks the next action once nothing is running.
 */
#include "game/actors/Mob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The pictures are flat drawings: the depth is doubled so they read as solid.
constexpr engine::Vec3 PICTURE_SCALE = {Mob::BASE_BODY_SCALE, Mob::BASE_BODY_SCALE,
                                        Mob::BASE_BODY_SCALE * 2.0f};
constexpr float ZUB_CHANCE = 0.4f;
constexpr float IDLE_WAIT = 0.5f;

struct ActionLength {
    Mob::ACTION mAction;
    float mSeconds;
};

constexpr ActionLength ACTION_LENGTHS[] = {
    {Mob::ACTION::ZERO, 0.0f}, {Mob::ACTION::WAIT, 1.0f}, {Mob::ACTION::PONIN, 0.5f},
    {Mob::ACTION::ZUB, 1.0f},  {Mob::ACTION::TALK, 0.3f},
};

float LengthOf(Mob::ACTION act) {
    for (const ActionLength& entry : ACTION_LENGTHS) {
        if (entry.mAction == act) {
            return entry.mSeconds;
        }
    }
    return 0.0f;
}

}  // namespace

void Mob::ChangeMob(MobId::ID id) {
    if (mBodyGroup == nullptr) {
        mBodyGroup = ActorModelUtil::CreatePivot(GetSceneObject(), "BodyGroup");
    }
    // ZERO passes even when the id is unchanged, which covers the first call, when mMobId is still
    // ZERO and no pictures exist.
    if (id == MobId::ID::ZERO || id != mMobId) {
        mMobId = id;
        ActorModelUtil::DestroyChildren(mBodyGroup);
        const std::string base = MODEL_FOLDER + MobId::GetFileName(id);
        mBodyPic1 = ActorModelUtil::AttachModel(mBodyGroup, base + "1", {}, {}, PICTURE_SCALE);
        mBodyPic2 = ActorModelUtil::AttachModel(mBodyGroup, base + "2", {}, {}, PICTURE_SCALE);
    }
    ChangePicNo(1);
    mBodyGroup->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void Mob::UpdateMob(float deltaTime) {
    if (mActionFinishCount <= 0.0f) {
        return;
    }
    // The count is capped at the finish, so the last pose is drawn at exactly t = 1. The reset to
    // ZERO comes one update later.
    if (mActionCount < mActionFinishCount) {
        mActionCount = std::min(mActionCount + deltaTime, mActionFinishCount);
        UpdateAction();
    } else {
        InitAction(ACTION::ZERO, true);
    }
}

void Mob::StopAction() {
    InitAction(ACTION::ZERO, true);
}

void Mob::DoWait(float waitTime) {
    InitAction(ACTION::WAIT, false);
    mActionFinishCount = waitTime;
}

void Mob::DoPonin(bool force) {
    InitAction(ACTION::PONIN, force);
}
void Mob::DoZub(bool force) {
    InitAction(ACTION::ZUB, force);
}
void Mob::DoTalk(bool force) {
    InitAction(ACTION::TALK, force);
}

void Mob::ChangePicNo(int picNo) {
    mCurrentPicNo = picNo;
    if (mBodyPic1 != nullptr) {
        mBodyPic1->SetActive(picNo == 1);
    }
    if (mBodyPic2 != nullptr) {
        mBodyPic2->SetActive(picNo == 2);
    }
}

bool Mob::InitAction(ACTION act, bool force) {
    if (mCurrentAction != ACTION::ZERO) {
        if (!force) {
            return false;
        }
        // A forced change passes through ZERO first, so the pose of the interrupted action does
        // not leak into the new one. ZERO itself skips this, which ends the recursion.
        if (act != ACTION::ZERO) {
            InitAction(ACTION::ZERO, true);
        }
    }
    ChangePicNo(1);
    mCurrentAction = act;
    mActionCount = 0.0f;
    mActionFinishCount = LengthOf(act);
    if (act == ACTION::ZERO && mBodyGroup != nullptr) {
        mBodyGroup->SetLocalPosition({0.0f, 0.0f, 0.0f});
        mBodyGroup->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        mBodyGroup->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Opens the mouth at once instead of waiting for the first UpdateAction.
    if (act == ACTION::TALK) {
        ChangePicNo(2);
    }
    return true;
}

void Mob::SetSquash(float s) {
    if (mBodyGroup != nullptr) {
        mBodyGroup->SetLocalScale({1.0f + s, 1.0f - s, 1.0f + s});
    }
}

void Mob::UpdateAction() {
    if (mActionFinishCount <= 0.0f) {
        return;
    }
    const float t = mActionCount / mActionFinishCount;
    switch (mCurrentAction) {
        case ACTION::TALK:
            // The mouth is open for the first half and shut for the second, about 0.15 s each of
            // the 0.3 s in the table.
            ChangePicNo(t < 0.5f ? 2 : 1);
            SetSquash(0.05f * std::sin(PI * t));
            break;
        case ACTION::ZUB:
            // Half the action covers one full sine wave: 4 * PI * 0.5 is 2 * PI. After that the
            // group keeps its last scale until the reset.
            if (t < 0.5f) {
                SetSquash(0.05f * std::sin(4.0f * PI * t));
            }
            break;
        case ACTION::PONIN:
            SetSquash(0.1f * std::sin(2.0f * PI * t));
            break;
        default:
            break;
    }
}

void Mob::UpdateIdle(bool talking, float draw) {
    // Nothing running is cut short. A long speech is shown as TALK started again after each return
    // to ZERO.
    if (IsActioning()) {
        return;
    }
    if (talking) {
        DoTalk(false);
    } else if (draw <= ZUB_CHANCE) {
        DoZub(false);
    } else {
        // The mob is known to be idle here, so the wait starts and IDLE_WAIT replaces the table's
        // one second for WAIT.
        DoWait(IDLE_WAIT);
    }
}
