/*
 * Turns a monster's master row and level into HP, physical and magic figures, then picks its drop
 * names in one of two languages. Both the constructor and InitMonsterStatusData run InitStatus
 * before SetDropNames, since the names are looked up through the mParam that InitStatus sets.
 */
#include "game/actors/MonsterStatusData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/ArmorParamMaster.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/MonsterParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/rules/GameCalcUtil.h"
#include "game/save/Global.h"

namespace {

constexpr float HP_RATIO = 0.075f;
constexpr float POWER_RATIO = 0.0175f;
constexpr int BOSS_HP_MULTIPLIER = 3;

// Widened and saturated: the level adds a number from the save file.
int ScaleByLevel(int level, int percent, float ratio) {
    // At level 10 and 100 percent, HP is 10 * 100 * 0.075 = 75, while a power is 17.5 before
    // rounding.
    return GameCalcUtil::Round(static_cast<float>(static_cast<int64_t>(level) * percent) * ratio);
}

}  // namespace

MonsterStatusData::MonsterStatusData() {
    InitStatus(MonsterId::ID::ZERO, 1, false);
    // Passes a fixed language, so building a default status does not consult Global.
    SetDropNames(true);
}

void MonsterStatusData::InitMonsterStatusData(MonsterId::ID id, int level, bool isBoss) {
    InitStatus(id, level, isBoss);
    SetDropNames(Global::Instance().IsEnglish());
}

void MonsterStatusData::InitStatus(MonsterId::ID id, int level, bool isBoss) {
    mParam = &MonsterParamMaster::GetParam(id);
    mNormalAttackParam = &AttackParamMaster::GetParam(mParam->mNormalAttack);
    mLevel = level;
    mHpMax = ScaleByLevel(level, mParam->mStatusHp, HP_RATIO);
    mPhysical = ScaleByLevel(level, mParam->mStatusPhysical, POWER_RATIO);
    mMagic = ScaleByLevel(level, mParam->mStatusMagic, POWER_RATIO);
    if (isBoss) {
        // Tripled in 64 bits and then capped, so an HP already near the int limit cannot wrap
        // negative.
        mHpMax = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(mHpMax) * BOSS_HP_MULTIPLIER,
                                                    std::numeric_limits<int>::max()));
    }
    mHpNow = mHpMax;
}

void MonsterStatusData::SetDropNames(bool eng) {
    const WeaponParamData& weapon = WeaponParamMaster::GetParam(mParam->mDropWeapon);
    const ArmorParamData& armor = ArmorParamMaster::GetParam(mParam->mDropArmor);
    mDropWeaponName = eng ? weapon.mNameEng : weapon.mNameJpn;
    mDropArmorName = eng ? armor.mNameEng : armor.mNameJpn;
}
