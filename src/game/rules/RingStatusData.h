#pragma once

#include <array>

#include "game/data/RingParamData.h"
#include "game/ids/ElementalId.h"
#include "game/ids/RingId.h"

// What the worn ring adds to the hero. Values not touched by the ring keep
// their defaults, so callers can apply every field unconditionally.
class RingStatusData {
public:
    static constexpr int ELEMENTAL_NUM = static_cast<int>(ElementalId::ID::NUM);

    const RingParamData* mRingParam;
    int mLevel = 1;
    int mPhysicalAttackValue = 0;
    int mPhysicalGuardValue = 0;
    int mMagicAttackValue = 0;
    int mMagicGuardValue = 0;
    int mCoinGoldValue = 1;
    int mLifeRecoveryByFloorMove = 0;
    int mStaminaRecoveryByFloorMove = 0;
    int mLifeRecoveryByKill = 0;
    int mDropRatioAddValue = 1;
    int mPoisonGuard = 0;
    int mWildernessGuard = 0;
    std::array<int, ELEMENTAL_NUM> mElementalBonus{};

    RingStatusData();

    void InitRingStatusData(int level);
    void ChangeRing(RingId::ID id, int level);
};
