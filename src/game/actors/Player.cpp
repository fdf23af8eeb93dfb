/*
 * Runs the hero's timed actions, charging, grave pose and equipment changes. The Do methods that
 * start an action go through InitAction, which sets the length from ACTION_TIMINGS and the
 * starting pose. UpdatePlayer then advances the count and passes the finished fraction to
 * PlayerMotion, until the time is up and the action falls back to ZERO. Weapon and armour changes
 * update mData first and then replace the model under their group, so the status is right even
 * without scene parts.
 */
#include "game/actors/Player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/actors/Effect.h"
#include "game/actors/PlayerMotion.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The offset a step starts from. PlayerMotion.cpp has its own copy, and the two must agree or the
// body jumps on the first update of a step.
constexpr float CELL = 5.0f;
// A fraction of the full charge: 0.2 * 0.75 = 0.15 passes before the body starts to swell, so a
// short press shows nothing.
constexpr float CHARGE_SWELL_START = 0.2f;
constexpr float CHARGE_SWELL_SIZE = 0.1f;
constexpr const char* WEAPON_FOLDER = "Voxels/Weapons/";
constexpr const char* ARMOR_FOLDER = "Voxels/Armors/";
constexpr engine::Vec3 WEAPON_SCALE = {0.3f, 0.3f, 0.3f};
constexpr engine::Vec3 FIGURE_SCALE = {0.3f, 0.3f, 0.6f};
// The weapon placements are taken from a point above and behind the front
// hand of the body model, so the weapon group hangs from there.
constexpr engine::Vec3 WEAPON_HOLDER_POSITION = {0.75f, 2.25f, 0.0f};

// Both counts use the unit of deltaTime, and the delay runs from the start of the action, not from
// its end.
struct ActionTiming {
    Player::ACTION mAction;
    float mFinishCount;
    float mDamageDelayCount;  // negative: not an attack
};

// Rows are found by action, so their order is free except that ZERO stays first as the fallback of
// TimingOf. The delays go with the curves in PlayerMotion: the hammer's 0.75 of 1.0 is where its
// strike ends, and so is the sword's 0.2 of 0.4.
constexpr ActionTiming ACTION_TIMINGS[] = {
    {Player::ACTION::ZERO, 0.0f, -1.0f},          {Player::ACTION::PONIN, 0.5f, -1.0f},
    {Player::ACTION::CHON, 0.3f, -1.0f},          {Player::ACTION::ZUB, 1.0f, -1.0f},
    {Player::ACTION::HOP, 0.2f, -1.0f},           {Player::ACTION::LANDING, 0.2f, -1.0f},
    {Player::ACTION::STEP_FRONT1, 0.15f, -1.0f},  {Player::ACTION::STEP_BACK1, 0.15f, -1.0f},
    {Player::ACTION::TURN_LEFT, 0.2f, -1.0f},     {Player::ACTION::TURN_RIGHT, 0.2f, -1.0f},
    {Player::ACTION::ATTACK_SWORD, 0.4f, 0.2f},   {Player::ACTION::ATTACK_KNIFE, 0.16f, 0.08f},
    {Player::ACTION::ATTACK_HAMMER, 1.0f, 0.75f}, {Player::ACTION::ATTACK_SPEAR, 0.5f, 0.1f},
    {Player::ACTION::ATTACK_BOW, 0.6f, 0.4f},     {Player::ACTION::ATTACK_WAND, 0.8f, 0.6f},
    {Player::ACTION::ATTACK_DICE, 0.5f, 0.25f},   {Player::ACTION::ATTACK_MAGIC, 1.2f, 0.6f},
};

// Local position and z rotation in degrees of the weapon model inside WEAPON_GROUP.
struct WeaponPlacement {
    engine::Vec3 mPosition;
    float mRoll;
};

// Where the weapon sits in the hand, indexed by WeaponTypeId.
constexpr WeaponPlacement WEAPON_PLACEMENTS[] = {
    {{-1.8f, -0.9f, 0.0f}, 0.0f},   // SWORD
    {{-0.9f, -1.4f, 0.0f}, 25.0f},  // KNIFE
    {{-1.8f, -0.9f, 0.0f}, 0.0f},   // HAMMER
    {{0.5f, -1.4f, 0.0f}, 40.0f},   // SPEAR
    {{-1.0f, -1.1f, 0.0f}, 35.0f},  // BOW
    {{-1.8f, -0.9f, 0.0f}, 10.0f},  // WAND
    {{-2.0f, -0.9f, 0.0f}, 0.0f},   // DICE
};

// The attack motion of each weapon class, indexed by WeaponTypeId.
constexpr Player::ACTION ATTACK_ACTIONS[] = {
    Player::ACTION::ATTACK_SWORD, Player::ACTION::ATTACK_KNIFE, Player::ACTION::ATTACK_HAMMER,
    Player::ACTION::ATTACK_SPEAR, Player::ACTION::ATTACK_BOW,   Player::ACTION::ATTACK_WAND,
    Player::ACTION::ATTACK_DICE,
};

// A new action needs its own row: with the fallback's length of 0, UpdatePlayer would neither
// advance it nor end it.
const ActionTiming& TimingOf(Player::ACTION act) {
    for (const ActionTiming& timing : ACTION_TIMINGS) {
        if (timing.mAction == act) {
            return timing;
        }
    }
    return ACTION_TIMINGS[0];
}

// Gives -1 for a type outside the tables. The range is taken from WEAPON_PLACEMENTS but also
// guards ATTACK_ACTIONS, so both tables must keep the same length.
int TypeIndex(WeaponTypeId::ID type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(WEAPON_PLACEMENTS)) ? index : -1;
}

bool IsCarryIndex(int index) {
    return index >= 0 && index <= Player::MAX_CARRY_INDEX;
}

void SetLocalX(engine::SceneObject* group, float x) {
    if (group != nullptr) {
        const engine::Vec3 p = group->GetLocalPosition();
        group->SetLocalPosition({x, p.y, p.z});
    }
}

// With resetScale false the group keeps its scale, as ResetPose wants for the weapon.
void ResetTransform(engine::SceneObject* group, bool resetScale) {
    if (group == nullptr) {
        return;
    }
    group->SetLocalPosition({0.0f, 0.0f, 0.0f});
    group->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (resetScale) {
        group->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace

// Nests the groups so that motions add up: BodyGroup slides and turns everything, BodyAtkGroup
// adds lunges and squash, and armour, weapon and grave hang below it.
Player* Player::CreatePlayerObject(engine::SceneObject* parent) {
    engine::SceneObject* root = engine::SceneObject::Create("Player", parent);
    Player* player = root->AddComponent<Player>();
    player->BODY_GROUP = ActorModelUtil::CreatePivot(root, "BodyGroup");
    player->BODY_ATK_GROUP = ActorModelUtil::CreatePivot(player->BODY_GROUP, "BodyAtkGroup");
    ActorModelUtil::AttachModel(player->BODY_ATK_GROUP, BODY_MODEL_PATH, {}, {}, FIGURE_SCALE);
    player->ARMOR_GROUP = ActorModelUtil::CreatePivot(player->BODY_ATK_GROUP, "ArmorGroup");
    engine::SceneObject* holder =
        ActorModelUtil::CreatePivot(player->BODY_ATK_GROUP, "WeaponHolder");
    // The hand offset sits on a separate holder because ResetPose and the attack motions overwrite
    // WEAPON_GROUP's own position.
    holder->SetLocalPosition(WEAPON_HOLDER_POSITION);
    player->WEAPON_GROUP = ActorModelUtil::CreatePivot(holder, "WeaponGroup");
    player->GRAVE_GROUP = ActorModelUtil::CreatePivot(player->BODY_ATK_GROUP, "GraveGroup");
    ActorModelUtil::AttachModel(player->GRAVE_GROUP, GRAVE_MODEL_PATH, {}, {}, FIGURE_SCALE);
    player->GRAVE_GROUP->SetActive(false);
    return player;
}

// An action ends one call after its count is full. A hop at 0.15 with a deltaTime of 0.1 is
// clamped to 0.2 and drawn at its last pose; the next call returns to ZERO.
void Player::UpdatePlayer(float deltaTime) {
    if (mActionFinishCount > 0.0f) {
        if (mActionCount < mActionFinishCount) {
            mActionCount = std::min(mActionCount + deltaTime, mActionFinishCount);
            UpdateAction();
        } else if (mCurrentAction != ACTION::ZERO) {
            mAttackingFlg = false;
            // Force is needed here, since the finished action is still current and would refuse an
            // unforced change.
            InitAction(ACTION::ZERO, true);
        }
    }
    // Runs after the action, so when a step also squashes BODY_ATK_GROUP, the charge swell is
    // applied last.
    UpdateChargeSwell(deltaTime);
    if (ATTACK_EFFECT != nullptr) {
        ATTACK_EFFECT->UpdateEffect(deltaTime);
    }
    if (DAMAGE_EFFECT != nullptr) {
        DAMAGE_EFFECT->UpdateEffect(deltaTime);
    }
}

// An action that blocks control, such as a turn, pauses the charge without losing it. Once full,
// the count stays at its maximum and the scale is no longer touched.
void Player::UpdateChargeSwell(float deltaTime) {
    if (!mChargeFlg || mChargeCount >= MAX_CHARGE_COUNT || !IsAbleControl()) {
        return;
    }
    mChargeCount = std::min(mChargeCount + deltaTime, MAX_CHARGE_COUNT);
    const float t = mChargeCount / MAX_CHARGE_COUNT;
    // The swell is 0 at t = 0.2, peaks at t = 0.6 where the sine of 0.4 * 1.25 * PI is 1, and is
    // back to 0 at t = 1, so a full charge ends at normal size.
    const float s = t > CHARGE_SWELL_START ? std::sin((t - CHARGE_SWELL_START) * 1.25f * PI) : 0.0f;
    ActorModelUtil::SetSquash(BODY_ATK_GROUP, CHARGE_SWELL_SIZE * s);
}

void Player::ResetPose() {
    ResetTransform(BODY_GROUP, true);
    ResetTransform(BODY_ATK_GROUP, true);
    ResetTransform(WEAPON_GROUP, false);
}

// An unforced call while another action runs returns false and changes nothing. A forced one takes
// over at once.
bool Player::InitAction(ACTION act, bool force) {
    if (mCurrentAction != ACTION::ZERO) {
        if (!force) {
            return false;
        }
        if (act != ACTION::ZERO) {
            // Goes through ZERO first to clear the offsets and rotations of the interrupted
            // action, which the new motion may not write itself. The test for ZERO above keeps
            // this recursion to one level.
            InitAction(ACTION::ZERO, true);
        }
    }
    mCurrentAction = act;
    mStepSkipEnableFlg = true;
    mActionCount = 0.0f;
    mActionFinishCount = 0.0f;
    mAttackingFlg = false;

    const ActionTiming& timing = TimingOf(act);
    mActionFinishCount = timing.mFinishCount;
    if (timing.mDamageDelayCount >= 0.0f) {
        mAttackingFlg = true;
        // Written for attacks alone, so after other actions the field still holds the last
        // attack's delay.
        mDamageDelayCount = timing.mDamageDelayCount;
    }
    switch (act) {
        case ACTION::ZERO:
            ResetPose();
            break;
        case ACTION::STEP_FRONT1:
            // Steps and turns are put at once into the pose PlayerMotion gives at fraction 0, so a
            // frame drawn before the first update does not show the body already at its goal.
            SetLocalX(BODY_GROUP, CELL);
            break;
        case ACTION::STEP_BACK1:
            SetLocalX(BODY_GROUP, -CELL);
            break;
        case ACTION::TURN_LEFT:
        case ACTION::TURN_RIGHT:
            if (BODY_GROUP != nullptr) {
                BODY_GROUP->SetLocalEulerAngles(
                    {0.0f, act == ACTION::TURN_LEFT ? 90.0f : -90.0f, 0.0f});
            }
            break;
        default:
            break;
    }
    return true;
}

void Player::UpdateAction() {
    // Idle has a length of 0, which must not reach the division below.
    if (mActionFinishCount <= 0.0f) {
        return;
    }
    PlayerMotion::Apply(mCurrentAction, mActionCount / mActionFinishCount,
                        {BODY_GROUP, BODY_ATK_GROUP, WEAPON_GROUP});
}

void Player::StopAction() {
    InitAction(ACTION::ZERO, true);
}

bool Player::DoPonin(bool force) {
    return InitAction(ACTION::PONIN, force);
}

bool Player::DoChon(bool force) {
    // The old action and counts are read before InitAction, which resets them.
    const bool repeated = mCurrentAction == ACTION::CHON;
    const float count = mActionCount;
    const float finish = mActionFinishCount;
    if (!InitAction(ACTION::CHON, force)) {
        return false;
    }
    // A repeated bounce carries on from its midpoint instead of restarting.
    if (repeated && count < finish / 2.0f) {
        // The length is 0.3, so a bounce cut off at 0.1 resumes at 0.15, while one cut off at 0.2
        // starts again from 0.
        mActionCount = mActionFinishCount / 2.0f;
    }
    return true;
}

bool Player::DoZub(bool force) {
    return InitAction(ACTION::ZUB, force);
}

bool Player::DoHop(bool force) {
    return InitAction(ACTION::HOP, force);
}

bool Player::DoLanding(bool force) {
    return InitAction(ACTION::LANDING, force);
}

void Player::DoStepFront1(bool tiredness) {
    (void)tiredness;
    InitAction(ACTION::STEP_FRONT1, true);
}

void Player::DoStepBack1(bool tiredness) {
    (void)tiredness;
    InitAction(ACTION::STEP_BACK1, true);
}

// The direction changes immediately; the motion then starts 90 degrees off and eases to 0.
void Player::DoTurn(bool left, bool tiredness) {
    GridPositionData turned = mGridPos;
    if (left) {
        turned.TurnLeft();
    } else {
        turned.TurnRight();
    }
    // A turn that yields no direction keeps the old one, though the turning motion still plays.
    if (turned.mDirection != DirectionId::ID::ZERO) {
        SetDirection(turned.mDirection);
    }
    InitAction(left ? ACTION::TURN_LEFT : ACTION::TURN_RIGHT, true);
    if (tiredness) {
        // Must follow InitAction, which sets the length from the table: 0.2 becomes 0.25.
        mActionFinishCount *= SLOW_DOWN_RATIO;
    }
}

// A type outside the table swings like a sword.
Player::ACTION Player::GetAttackAction(WeaponTypeId::ID type) {
    const int index = TypeIndex(type);
    return index < 0 ? ACTION::ATTACK_SWORD : ATTACK_ACTIONS[index];
}

// Returns the time until the hit, or 0 when InitAction refuses. The delay is cleared up front, so
// GetDamageDelayCount agrees with a refused call.
float Player::DoAttack(bool force, bool tiredness, bool magicMotion) {
    mDamageDelayCount = 0.0f;
    const ACTION act =
        magicMotion ? ACTION::ATTACK_MAGIC : GetAttackAction(mData.mWeaponParam->mWeaponType);
    if (!InitAction(act, force)) {
        return 0.0f;
    }
    if (magicMotion) {
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_SPELL);
    }
    if (tiredness) {
        // Length and delay are stretched together to keep the hit at the same point of the motion:
        // a hammer goes from 0.75 of 1.0 to 0.9375 of 1.25.
        mActionFinishCount *= SLOW_DOWN_RATIO;
        mDamageDelayCount *= SLOW_DOWN_RATIO;
    }
    return mDamageDelayCount;
}

// Stretches a running step from 0.15 to 0.1875 and stops IsAbleStep from letting the next step cut
// it short. The factor is applied again on each call, so call it once per step.
void Player::DoStepSlowDown() {
    if (mCurrentAction != ACTION::STEP_FRONT1 && mCurrentAction != ACTION::STEP_BACK1) {
        return;
    }
    mActionFinishCount *= SLOW_DOWN_RATIO;
    mDamageDelayCount *= SLOW_DOWN_RATIO;
    mStepSkipEnableFlg = false;
}

void Player::ChargeStart() {
    mChargeFlg = true;
    mChargeCount = 0.0f;
}

// Clears the count too, so IsCharged must be read before this call. The scale is restored because
// a charge stopped midway would leave the body swollen.
void Player::ChargeStop() {
    mChargeFlg = false;
    mChargeCount = 0.0f;
    if (BODY_ATK_GROUP != nullptr) {
        BODY_ATK_GROUP->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// Also decides whether UpdateChargeSwell may go on, so an action added here lets the charge build
// up during it.
bool Player::IsAbleControl() const {
    return mCurrentAction == ACTION::ZERO || mCurrentAction == ACTION::PONIN ||
           mCurrentAction == ACTION::STEP_FRONT1 || mCurrentAction == ACTION::STEP_BACK1;
}

// A step in progress may be followed by the next one before it ends, unless DoStepSlowDown has
// closed that option.
bool Player::IsAbleStep() const {
    if (mCurrentAction == ACTION::ZERO) {
        return true;
    }
    const bool stepping =
        mCurrentAction == ACTION::STEP_FRONT1 || mCurrentAction == ACTION::STEP_BACK1;
    return stepping && mStepSkipEnableFlg;
}

void Player::SetGravePose(bool grave) {
    if (ARMOR_GROUP != nullptr) {
        ARMOR_GROUP->SetActive(!grave);
    }
    if (WEAPON_GROUP != nullptr) {
        WEAPON_GROUP->SetActive(!grave);
    }
    if (GRAVE_GROUP != nullptr) {
        GRAVE_GROUP->SetActive(grave);
    }
}

// The grave state lives only in the group's active flag, so without a GRAVE_GROUP this is false
// even after SetGravePose(true).
bool Player::IsGrave() const {
    return GRAVE_GROUP != nullptr && GRAVE_GROUP->IsActiveSelf();
}

void Player::ChangeWeapon(WeaponId::ID id, int weaponLevel, int eigenvalue) {
    mData.ChangeWeapon(id, weaponLevel, eigenvalue);
    if (WEAPON_GROUP == nullptr) {
        return;
    }
    const WeaponParamData& param = WeaponParamMaster::GetParam(id);
    // The old model goes first, or both weapons would hang from the hand.
    ActorModelUtil::DestroyChildren(WEAPON_GROUP);
    ActorModelUtil::AttachModel(WEAPON_GROUP, std::string(WEAPON_FOLDER) + param.mNameFile,
                                GetWeaponDefaultPosition(param.mWeaponType),
                                GetWeaponDefaultEuler(param.mWeaponType), WEAPON_SCALE);
}

void Player::ChangeArmor(ArmorId::ID id, int armorLevel, int eigenvalue) {
    mData.ChangeArmor(id, armorLevel, eigenvalue);
    if (ARMOR_GROUP == nullptr) {
        return;
    }
    ActorModelUtil::DestroyChildren(ARMOR_GROUP);
    // Attached with no offset and at the body's own scale, so the armour lines up with the body
    // model.
    ActorModelUtil::AttachModel(
        ARMOR_GROUP, std::string(ARMOR_FOLDER) + ArmorParamMaster::GetParam(id).mNameFile, {}, {},
        FIGURE_SCALE);
}

void Player::ChangeRing(RingId::ID id, int ringLevel) {
    mData.ChangeRing(id, ringLevel);
}

// An index outside 0 to 6 is ignored and leaves the save untouched. Otherwise the slot becomes
// current in the save, and the weapon read from it is put in the hero's hand.
void Player::ChangeWeaponByCarryIndex(int index) {
    if (!IsCarryIndex(index)) {
        return;
    }
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mCurrentWeaponIndex = index;
    WeaponId::ID id = WeaponId::ID::ZERO;
    int level = 1;
    int eigenvalue = 0;
    save.GetCarryWeapon(index, id, level, eigenvalue);
    ChangeWeapon(id, level, eigenvalue);
}

// Lists a normal and a charge effect for the held weapon, then the same pair for each filled slot.
// Duplicates are kept, so the held weapon's effects can appear twice.
Player::CarriedWeaponLooks Player::GetCarriedWeaponLooks() const {
    CarriedWeaponLooks looks{{mData.mNormalAttackParam->mEffect, mData.mChargeAttackParam->mEffect},
                             {}};
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    for (int index = 0; index <= MAX_CARRY_INDEX; ++index) {
        WeaponId::ID id = WeaponId::ID::ZERO;
        int level = 1;
        int eigenvalue = 0;
        if (!save.GetCarryWeapon(index, id, level, eigenvalue)) {
            continue;
        }
        // Each weapon is tried on a copy, which yields its attack effects without changing the
        // hero's real status.
        PlayerStatusData wielding = mData;
        wielding.ChangeWeapon(id, level, eigenvalue);
        looks.mEffects.push_back(wielding.mNormalAttackParam->mEffect);
        looks.mEffects.push_back(wielding.mChargeAttackParam->mEffect);
        looks.mModels.push_back(std::string(WEAPON_FOLDER) +
                                WeaponParamMaster::GetParam(id).mNameFile);
    }
    return looks;
}

// Works as ChangeWeaponByCarryIndex does, with the armour slots of the save.
void Player::ChangeArmorByCarryIndex(int index) {
    if (!IsCarryIndex(index)) {
        return;
    }
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mCurrentArmorIndex = index;
    ArmorId::ID id = ArmorId::ID::ZERO;
    int level = 1;
    int eigenvalue = 0;
    save.GetCarryArmor(index, id, level, eigenvalue);
    ChangeArmor(id, level, eigenvalue);
}

// A ring has no eigenvalue and no model, so only the save index and the status change.
void Player::ChangeRingByCarryIndex(int index) {
    if (!IsCarryIndex(index)) {
        return;
    }
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mCurrentRingIndex = index;
    RingId::ID id = RingId::ID::ZERO;
    int level = 1;
    save.GetCarryRing(index, id, level);
    ChangeRing(id, level);
}

// A type outside the table gets no offset, and GetWeaponDefaultEuler likewise gives it no
// rotation.
engine::Vec3 Player::GetWeaponDefaultPosition(WeaponTypeId::ID type) {
    const int index = TypeIndex(type);
    return index < 0 ? engine::Vec3{} : WEAPON_PLACEMENTS[index].mPosition;
}

engine::Vec3 Player::GetWeaponDefaultEuler(WeaponTypeId::ID type) {
    const int index = TypeIndex(type);
    return index < 0 ? engine::Vec3{} : engine::Vec3{0.0f, 0.0f, WEAPON_PLACEMENTS[index].mRoll};
}
