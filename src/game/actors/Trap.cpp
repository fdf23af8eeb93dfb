/*
 * Runs one treasure object through its life: ChangeTrap gives it a kind, a level and a model and
 * clears earlier state, DoGetTrapAction marks it taken and either hides it at once or starts an
 * animation, and UpdateTrap advances that animation and hides the object at its end. Coins hop and
 * meat is squashed through mBodyGroup; mBodyPic is the model under it. An mActionFinishCount above
 * zero means an animation is running, and mDisableReserve means the object disappears afterwards.
 */
#include "game/actors/Trap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/frame/GameConst.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float COIN_JUMP_HEIGHT = 5.0f;

// The option read as an identifier: from 1 to below NUM it stands, else the fallback.
template <typename ID>
ID OptionAs(int option, ID fallback) {
    return option >= 1 && option < static_cast<int>(ID::NUM) ? static_cast<ID>(option) : fallback;
}

bool IsEquipment(TrapId::ID id) {
    return id == TrapId::ID::WEAPON || id == TrapId::ID::ARMOR;
}

}  // namespace

// Without the remap a clone would go on pointing at the source's objects and animate that body
// instead of its own.
void Trap::OnCloned(const engine::CloneMap& map) {
    mBodyGroup = map.Remap(mBodyGroup);
    mBodyPic = map.Remap(mBodyPic);
}

void Trap::CreateBodyGroup() {
    if (mBodyGroup == nullptr) {
        mBodyGroup = ActorModelUtil::CreatePivot(GetSceneObject(), "BodyGroup");
    }
}

void Trap::ChangeTrap(TrapId::ID id, int level, int option) {
    CreateBodyGroup();
    SetTrapEnableFlg(id != TrapId::ID::ZERO);
    mTakedFlg = false;
    mTrapLevel = IsEquipment(id) ? std::min(level, GameConst::MAX_STATUS_VALUE) : level;
    mTrapOption = option;
    mCurrentAction = ACTION::ZERO;
    mActionCount = 0.0f;
    mActionFinishCount = 0.0f;
    mDisableReserve = false;
    // The model is rebuilt only for a new kind, the ZERO kind or a missing model, so a reused coin
    // object keeps its coin model. mTrapId must be assigned after this test, which needs the old
    // kind.
    if (id == TrapId::ID::ZERO || id != mTrapId || mBodyPic == nullptr) {
        ActorModelUtil::DestroyChildren(mBodyGroup);
        mBodyPic = ActorModelUtil::AttachModel(
            mBodyGroup, std::string(MODEL_FOLDER) + TrapId::GetFileName(id), {}, {},
            {BASE_BODY_SCALE, BASE_BODY_SCALE, BASE_BODY_SCALE});
    }
    mTrapId = id;
    // Undoes the pose an animation left behind: meat, for one, ends with a squash value of -0.5.
    mBodyGroup->SetLocalScale({1.0f, 1.0f, 1.0f});
    mBodyGroup->SetLocalPosition({0.0f, 0.0f, 0.0f});
    mBodyPic->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void Trap::UpdateTrap(float deltaTime) {
    if (mActionFinishCount <= 0.0f) {
        return;
    }
    if (mActionCount < mActionFinishCount) {
        // Clamping gives the animation an exact last pose at e = 1. With steps of 0.2 s a coin's
        // 0.5 s run counts 0.2, 0.4, 0.5, and the fourth call ends it.
        mActionCount = std::min(mActionCount + deltaTime, mActionFinishCount);
        UpdateAction();
        return;
    }
    mCurrentAction = ACTION::ZERO;
    mActionCount = 0.0f;
    mActionFinishCount = 0.0f;
    if (mDisableReserve) {
        SetTrapEnableFlg(false);
    }
}

WeaponId::ID Trap::GetTrapWeaponId() const {
    return OptionAs(mTrapOption, WeaponId::ID::LONGSWORD);
}

ArmorId::ID Trap::GetTrapArmorId() const {
    return OptionAs(mTrapOption, ArmorId::ID::HEROARMOR);
}

RingId::ID Trap::GetTrapRingId() const {
    return OptionAs(mTrapOption, RingId::ID::LIFERING);
}

ItemId::ID Trap::GetTrapItemId() const {
    return OptionAs(mTrapOption, ItemId::ID::HERB);
}

void Trap::SetTrapEnableFlg(bool flg) {
    mTrapEnableFlg = flg;
    GetSceneObject()->SetActive(flg);
}

void Trap::DoGetTrapAction() {
    mTakedFlg = true;
    switch (mTrapId) {
        case TrapId::ID::COIN:
        case TrapId::ID::COINS:
            InitAction(ACTION::GET_COIN);
            break;
        case TrapId::ID::MEAT:
            InitAction(ACTION::EAT_MEAT);
            break;
        // Kinds without an animation, cake and equipment among them, vanish at once.
        default:
            SetTrapEnableFlg(false);
            break;
    }
}

void Trap::InitAction(ACTION act) {
    mActionCount = 0.0f;
    switch (act) {
        case ACTION::GET_COIN:
            mCurrentAction = act;
            mActionFinishCount = GET_COIN_TIME;
            mDisableReserve = true;
            break;
        case ACTION::EAT_MEAT:
            mCurrentAction = act;
            mActionFinishCount = EAT_MEAT_TIME;
            mDisableReserve = true;
            break;
        default:
            mCurrentAction = ACTION::ZERO;
            mActionFinishCount = 0.0f;
            // Dropping out of a pick-up animation still completes the disappearance it had
            // reserved.
            if (mDisableReserve) {
                SetTrapEnableFlg(false);
            }
            break;
    }
}

void Trap::UpdateAction() {
    if (mBodyGroup == nullptr || mActionFinishCount <= 0.0f) {
        return;
    }
    const float e = mActionCount / mActionFinishCount;
    switch (mCurrentAction) {
        case ACTION::GET_COIN:
            mBodyGroup->SetLocalPosition({0.0f, COIN_JUMP_HEIGHT * std::sin(PI * e), 0.0f});
            if (mBodyPic != nullptr) {
                mBodyPic->SetLocalEulerAngles({360.0f * e, 0.0f, 0.0f});
            }
            break;
        case ACTION::EAT_MEAT:
            // The squash value peaks at 0.5 when e = 1/3, crosses 0 at 2/3 and ends at -0.5.
            ActorModelUtil::SetSquash(mBodyGroup, 0.5f * std::sin(e * 3.0f * PI / 2.0f));
            break;
        default:
            break;
    }
}
