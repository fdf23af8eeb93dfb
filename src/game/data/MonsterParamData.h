#pragma once

#include <cstdint>

#include "game/ids/ArmorId.h"
#include "game/ids/AttackId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/MonsterAiId.h"
#include "game/ids/MonsterId.h"
#include "game/ids/WeaponId.h"

// One monster kind. The status columns are percentages of the level-based
// status; the monster waits mTurnInterval * 2 / 100 seconds between turns.
struct MonsterParamData {
    MonsterId::ID mMonsterId;
    const char* mNameFile;
    const char* mNameEng;
    const char* mNameJpn;
    ElementalId::ID mElementalId;
    bool mFlyFlg;
    int32_t mStatusHp;
    int32_t mStatusPhysical;
    int32_t mStatusMagic;
    int32_t mTurnInterval;
    MonsterAiId::ID mMonsterAi;
    AttackId::ID mNormalAttack;
    WeaponId::ID mDropWeapon;
    ArmorId::ID mDropArmor;
};
