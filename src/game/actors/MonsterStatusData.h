#pragma once

#include <string>

#include "game/data/AttackParamData.h"
#include "game/data/MonsterParamData.h"
#include "game/ids/MonsterId.h"

// A monster's status: the kind's master row scaled by level (a boss has triple HP).
class MonsterStatusData {
public:
    MonsterStatusData();

    void InitMonsterStatusData(MonsterId::ID id, int level, bool isBoss);

    const MonsterParamData* mParam = nullptr;             // shared master row, never null
    const AttackParamData* mNormalAttackParam = nullptr;  // shared master row, never null
    int mLevel = 1;
    int mHpNow = 0;
    int mHpMax = 0;
    int mPhysical = 0;  // physical attack and guard alike
    int mMagic = 0;     // magic attack and guard alike
    std::string mDropWeaponName;
    std::string mDropArmorName;

private:
    void InitStatus(MonsterId::ID id, int level, bool isBoss);
    void SetDropNames(bool eng);
};
