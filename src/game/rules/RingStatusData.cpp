/*
 * Works out what a worn ring grants, driven by a table instead of a branch per ring. ChangeRing
 * resets the bonuses to their defaults, turns the stored level into the shown level and writes the
 * result to the fields named in the ring's row. A new ring whose effect fits scale and offset
 * therefore needs a table row but no new logic.
 */
#include "game/rules/RingStatusData.h"

#include <algorithm>
#include <string>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "game/data/RingParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/rules/GameCalcUtil.h"

namespace {
// A ring sets up to four fields to scale x shown level + offset, or one
// elemental bonus to the shown level.
struct RingEffect {
    // Unused entries are nullptr, which ChangeRing skips.
    std::array<int RingStatusData::*, 4> mFields;
    int mScale;
    int mOffset;
    // NORMAL means the ring has no elemental bonus.
    ElementalId::ID mBonusElement;
};

using R = RingStatusData;
using E = ElementalId::ID;

// Scale and offset have no effect without fields; the elemental bonus is the plain shown level.
constexpr RingEffect NO_FIELD_EFFECT(E element) {
    return {{nullptr, nullptr, nullptr, nullptr}, 1, 0, element};
}

// Rows are found by ring number, so their order must follow RingId. At shown level 3, LIFERING
// sets 5 * 3 + 0 = 15 and GOLDRING sets 1 * 3 + 1 = 4.
constexpr std::array<RingEffect, static_cast<size_t>(RingId::ID::NUM)> RING_EFFECTS = {{
    {{nullptr, nullptr, nullptr, nullptr}, 0, 0, E::NORMAL},                          // ZERO
    {{&R::mPhysicalAttackValue, nullptr, nullptr, nullptr}, 1, 0, E::NORMAL},         // POWERRING
    {{&R::mPhysicalGuardValue, nullptr, nullptr, nullptr}, 1, 0, E::NORMAL},          // GUARDRING
    {{&R::mMagicAttackValue, nullptr, nullptr, nullptr}, 1, 0, E::NORMAL},            // MAGICRING
    {{&R::mMagicGuardValue, nullptr, nullptr, nullptr}, 1, 0, E::NORMAL},             // BLESSRING
    {{&R::mCoinGoldValue, nullptr, nullptr, nullptr}, 1, 1, E::NORMAL},               // GOLDRING
    {{&R::mLifeRecoveryByFloorMove, nullptr, nullptr, nullptr}, 5, 0, E::NORMAL},     // LIFERING
    {{&R::mStaminaRecoveryByFloorMove, nullptr, nullptr, nullptr}, 5, 0, E::NORMAL},  // STAMINRING
    {{&R::mLifeRecoveryByKill, nullptr, nullptr, nullptr}, 2, 0, E::NORMAL},          // BLOODRING
    {{&R::mDropRatioAddValue, nullptr, nullptr, nullptr}, 1, 1, E::NORMAL},           // THIEFRING
    {{&R::mPoisonGuard, nullptr, nullptr, nullptr}, 2, 0, E::NORMAL},                 // POISNRING
    {{&R::mWildernessGuard, nullptr, nullptr, nullptr}, 1, 0, E::NORMAL},             // WINGRING
    {{&R::mPhysicalAttackValue, &R::mPhysicalGuardValue, nullptr, nullptr},
     1,
     0,
     E::NORMAL},                                                                         // MONKRING
    {{&R::mMagicAttackValue, &R::mMagicGuardValue, nullptr, nullptr}, 1, 0, E::NORMAL},  // SAGERING
    {{&R::mPhysicalAttackValue, &R::mPhysicalGuardValue, &R::mMagicAttackValue,
      &R::mMagicGuardValue},
     1,
     0,
     E::NORMAL},                // BRAVERING
    NO_FIELD_EFFECT(E::FIRE),   // FIRERING
    NO_FIELD_EFFECT(E::WATER),  // WATERRING
    NO_FIELD_EFFECT(E::EARTH),  // EARTHRING
    NO_FIELD_EFFECT(E::LIGHT),  // LIGHTRING
    NO_FIELD_EFFECT(E::DARK),   // DARKRING
}};

// Without an engine instance the message is dropped, so a ring can be changed when no engine is
// running.
void LogLine(const std::string& line) {
    if (engine::Engine::HasInstance()) {
        engine::Engine::Get().GetDevice().Log(line);
    }
}
}  // namespace

RingStatusData::RingStatusData() : mRingParam(&RingParamMaster::GetParam(RingId::ID::ZERO)) {}

// The bonus defaults must match the member initialisers in the class; coin gold and drop ratio
// rest at 1, not 0. The level kept here is the raw one, not the shown one.
void RingStatusData::InitRingStatusData(int level) {
    mLevel = level;
    mPhysicalAttackValue = 0;
    mPhysicalGuardValue = 0;
    mMagicAttackValue = 0;
    mMagicGuardValue = 0;
    mCoinGoldValue = 1;
    mLifeRecoveryByFloorMove = 0;
    mStaminaRecoveryByFloorMove = 0;
    mLifeRecoveryByKill = 0;
    mDropRatioAddValue = 1;
    mPoisonGuard = 0;
    mWildernessGuard = 0;
    mElementalBonus.fill(0);
}

void RingStatusData::ChangeRing(RingId::ID id, int level) {
    mRingParam = &RingParamMaster::GetParam(id);
    // The reset comes before the range check, so an unknown id leaves plain defaults and not the
    // previous ring's bonuses.
    InitRingStatusData(level);
    // A negative id becomes a huge index here, so the single comparison below catches it too.
    const auto index = static_cast<size_t>(id);
    if (index >= RING_EFFECTS.size()) {
        LogLine("ketl ring param error : " + std::to_string(static_cast<int>(id)));
        return;
    }
    // A damaged stored level must not overflow the scaled values.
    const int shownLevel =
        std::min(GameCalcUtil::CalcRingPrintLevel(level, mRingParam->mLevelInterval),
                 GameConst::MAX_STATUS_VALUE);
    const RingEffect& effect = RING_EFFECTS[index];
    for (auto field : effect.mFields) {
        if (field != nullptr) {
            this->*field = effect.mScale * shownLevel + effect.mOffset;
        }
    }
    if (effect.mBonusElement != E::NORMAL) {
        mElementalBonus[static_cast<size_t>(effect.mBonusElement)] = shownLevel;
    }
}
