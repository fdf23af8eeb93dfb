#pragma once

#include <cstdint>

#include "game/ids/AttackId.h"
#include "game/ids/EffectId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/SoundId.h"

// One attack. mDistance is the reach in cells ahead (1 = adjacent).
struct AttackParamData {
    AttackId::ID mAttackId;
    const char* mNameEng;
    const char* mNameJpn;
    int32_t mDistance;
    bool mMagicFlg;
    ElementalId::ID mElemental;
    EffectId::ID mEffect;
    SoundId::ID mSound;
    bool mMagicMotionFlg;
};
