#pragma once

#include <cstdint>

#include "game/grid/BaseObject.h"
#include "game/ids/MobId.h"

namespace engine {
class SceneObject;
}

// A town character that only stands and reacts: two pictures (mouth shut and
// open) under a body group that the actions squash.
class Mob : public BaseObject {
public:
    enum class ACTION : int32_t { ZERO = 0, WAIT = 1, PONIN = 2, ZUB = 3, TALK = 4 };

    static constexpr float BASE_BODY_SCALE = 0.3f;
    static constexpr const char* MODEL_FOLDER = "Voxels/Mobs/";

    void ChangeMob(MobId::ID id);
    void UpdateMob(float deltaTime);
    bool IsActioning() const { return mCurrentAction != ACTION::ZERO; }
    void StopAction();
    void DoWait(float waitTime);
    void DoPonin(bool force);
    void DoZub(bool force);
    void DoTalk(bool force);
    void ChangePicNo(int picNo);
    bool InitAction(ACTION act, bool force);
    void UpdateAction();
    // The owning scene's idle rule: talk while a speech types, else now and then a gesture.
    void UpdateIdle(bool talking, float draw);

    MobId::ID GetMobId() const { return mMobId; }
    int GetCurrentPicNo() const { return mCurrentPicNo; }
    ACTION GetCurrentAction() const { return mCurrentAction; }
    float GetActionFinishCount() const { return mActionFinishCount; }
    engine::SceneObject* GetBodyGroup() const { return mBodyGroup; }
    engine::SceneObject* GetBodyPic(int picNo) const { return picNo == 1 ? mBodyPic1 : mBodyPic2; }

private:
    void SetSquash(float s);

    engine::SceneObject* mBodyGroup = nullptr;
    engine::SceneObject* mBodyPic1 = nullptr;
    engine::SceneObject* mBodyPic2 = nullptr;
    MobId::ID mMobId = MobId::ID::ZERO;
    int mCurrentPicNo = 1;
    ACTION mCurrentAction = ACTION::ZERO;
    float mActionCount = 0.0f;
    float mActionFinishCount = 0.0f;
};
