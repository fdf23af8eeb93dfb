// The eight boss behaviours of MonsterAi.
#include <iterator>
#include <vector>

#include "game/actors/Monster.h"
#include "game/actors/MonsterAi.h"
#include "game/actors/MonsterAiHost.h"
#include "game/actors/Player.h"
#include "game/frame/RandomManager.h"
#include "game/ids/ElementalId.h"

namespace {

// Every fourth turn of a counting boss is its special move.
constexpr int SPECIAL_TURN_COUNT = 4;
// Start value of the moler's countdown: 3 and 2 are wandering turns and 1 is the casting turn.
constexpr int MOLER_SPELL_COUNT = 3;
// Start value of the clione's countdown, which gives a spell on every second counted turn.
constexpr int CLIONE_SPELL_COUNT = 2;
// The level must be above this, so level 50 still uses the normal attack and level 51 adapts.
constexpr int CHAMELEON_ADAPT_LEVEL = 50;
constexpr int WEREWOLF_DOUBLE_LEVEL = 100;

// The chameleon's blade against each armour element, indexed by ElementalId.
constexpr AttackId::ID CHAMELEON_BLADES[] = {
    AttackId::ID::ZERO,      AttackId::ID::AQUABLADE, AttackId::ID::EARTHBLADE,
    AttackId::ID::HEATBLADE, AttackId::ID::DARKBLADE, AttackId::ID::LIGHTBLADE,
};

// DoLuciferTurnAction draws its index with a fixed bound of 3, so a change in length must be made
// there too.
constexpr AttackId::ID LUCIFER_SPELLS[] = {AttackId::ID::MAGICFIRE, AttackId::ID::MAGICWATER,
                                           AttackId::ID::MAGICEARTH};

// The other bosses' attacks beside their normal one.
constexpr AttackId::ID CACTUSKING_SPELL = AttackId::ID::MAGICEARTH;
constexpr AttackId::ID MOLER_SPELL = AttackId::ID::MAGICDARK;
constexpr AttackId::ID CLIONE_BLADE = AttackId::ID::AQUABLADE;
constexpr AttackId::ID CLIONE_SPELL = AttackId::ID::MAGICWATER;
constexpr AttackId::ID ANUBIS_SPELL = AttackId::ID::MAGICLIGHT;
constexpr AttackId::ID CERBERUS_BITE = AttackId::ID::HEATBLADE;
constexpr AttackId::ID CERBERUS_SPELL = AttackId::ID::MAGICFIRE;
constexpr AttackId::ID LUCIFER_WARP_SPELL = AttackId::ID::MAGICDARK;

// Counts a boss's turns toward its special move; true when this turn is it.
bool CountSpecialTurn(Monster& target) {
    // From 0 the value goes to 4, 3, 2 and 1, and the call after that returns true, so a new boss
    // has its first special on turn five. Callers then set 4 again, which makes the following ones
    // come every fourth turn.
    if (target.AI_VALUE_INT1 == 1) {
        target.AI_VALUE_INT1 = 0;
        return true;
    }
    if (target.AI_VALUE_INT1 >= 2 && target.AI_VALUE_INT1 <= SPECIAL_TURN_COUNT) {
        --target.AI_VALUE_INT1;
    } else {
        // Takes in 0 and values outside the countdown, so a stray value restarts the count.
        target.AI_VALUE_INT1 = SPECIAL_TURN_COUNT;
    }
    return false;
}

}  // namespace

// Must list what the behaviours below hand to AttackWith; an attack added there needs an entry
// here. Bosses that use just the normal attack fall to the empty default.
std::vector<AttackId::ID> MonsterAi::SpecialAttacksOf(MonsterAiId::ID ai) {
    using AI = MonsterAiId::ID;
    switch (ai) {
        case AI::BOSS_CHAMELEON:
            // Skips entry 0, which is a placeholder for armour without an element and not a blade.
            return {std::begin(CHAMELEON_BLADES) + 1, std::end(CHAMELEON_BLADES)};
        case AI::BOSS_CACTUSKING:
            return {CACTUSKING_SPELL};
        case AI::BOSS_MOLER:
            return {MOLER_SPELL};
        case AI::BOSS_CLIONE:
            return {CLIONE_BLADE, CLIONE_SPELL};
        case AI::BOSS_ANUBIS:
            return {ANUBIS_SPELL};
        case AI::BOSS_CERBERUS:
            return {CERBERUS_BITE, CERBERUS_SPELL};
        case AI::BOSS_LUCIFER: {
            std::vector<AttackId::ID> attacks(std::begin(LUCIFER_SPELLS), std::end(LUCIFER_SPELLS));
            attacks.push_back(LUCIFER_WARP_SPELL);
            return attacks;
        }
        default:
            return {};
    }
}

void MonsterAi::DoChameleonTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        const int element = static_cast<int>(GetPlayer()->GetData().mArmorParam->mElemental);
        // The range test guards the table index: element 3 picks HEATBLADE, while 0 or a number
        // past the table falls back to the normal attack.
        const bool adapts = target.GetData().mLevel > CHAMELEON_ADAPT_LEVEL && element > 0 &&
                            element < static_cast<int>(std::size(CHAMELEON_BLADES));
        if (adapts) {
            AttackWith(target, CHAMELEON_BLADES[element]);
        } else {
            Attack(target);
        }
        return;
    }
    // Approaches from two to five cells ahead. From six cells on, DoLookPlayer succeeds and the
    // boss just holds its facing.
    for (int distance = 2; distance <= 5; ++distance) {
        if (IsHeroAhead(target, distance)) {
            StepIfFree(target);
            return;
        }
    }
    if (!DoLookPlayer(target)) {
        DoRandomTurnAction(target);
    }
}

void MonsterAi::DoWerewolfTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
        return;
    }
    if (IsHeroAhead(target, 2)) {
        StepIfFree(target);
        // The step may have been blocked, so the distance is tested again. If it succeeded, the
        // boss moves and strikes in one turn.
        if (IsHeroAhead(target, 1)) {
            Attack(target);
        }
        return;
    }
    if (IsHeroAhead(target, 3) || IsHeroAhead(target, 4)) {
        StepIfFree(target);
        return;
    }
    if (DoLookPlayer(target)) {
        // DoLookPlayer has just turned the boss, so a hero beside or behind it is now ahead. Above
        // level 100 it turns and strikes in the same turn.
        if (IsHeroAhead(target, 1) && target.GetData().mLevel > WEREWOLF_DOUBLE_LEVEL) {
            Attack(target);
        }
        return;
    }
    // The new direction is not tested first, so the boss may end the turn facing a blocked cell
    // without moving.
    target.SetDirection(DirectionId::GetRandomDir());
    StepIfFree(target);
}

void MonsterAi::DoCactuskingTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
        return;
    }
    if (IsHeroAhead(target, 2)) {
        StepIfFree(target);
        return;
    }
    if (!DoLookPlayer(target)) {
        DoRandomTurnAction(target);
        return;
    }
    // The boss now faces the hero. Half of the draws, if even, go to a step, which fails when he
    // is adjacent because his cell is not free.
    if (RandomManager::Instance().GetRand() <= 0.5f) {
        StepIfFree(target);
        return;
    }
    // Distance 2 can occur here just after a turn, since a hero already two cells ahead was
    // handled above. At one cell, or at five and more, the turn passes without an attack.
    if (IsHeroAhead(target, 2) || IsHeroAhead(target, 3) || IsHeroAhead(target, 4)) {
        AttackWith(target, CACTUSKING_SPELL);
    }
}

void MonsterAi::DoMolerTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
        return;
    }
    RandomManager& random = RandomManager::Instance();
    const int dx = random.GetIntRand(-3, 4);
    const int dz = random.GetIntRand(-3, 4);
    // The warp comes before the countdown, so a successful one leaves AI_VALUE_INT1 as it was. The
    // offsets run from -3 to 3 on both axes.
    if (DoWarp(target, dx, dz, BlockId::ID::WILDERNESS)) {
        DoLookPlayer(target);
        return;
    }
    switch (target.AI_VALUE_INT1) {
        case 2:
        case 3:
            --target.AI_VALUE_INT1;
            DoRandomTurnAction(target);
            break;
        case 1:
            // Cleared first, so a missed chance costs an arming turn: the next turn that reaches
            // this switch sets 3 and does nothing else.
            target.AI_VALUE_INT1 = 0;
            if (SearchPlayer(target) == target.GetDirection()) {
                AttackWith(target, MOLER_SPELL);
                target.AI_VALUE_INT1 = MOLER_SPELL_COUNT;
            } else {
                DoLookPlayer(target);
            }
            break;
        default:
            target.AI_VALUE_INT1 = MOLER_SPELL_COUNT;
            break;
    }
}

void MonsterAi::DoClioneTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        if (RandomManager::Instance().GetRand() <= 0.5f) {
            AttackWith(target, CLIONE_BLADE);
        } else {
            Attack(target);
        }
        return;
    }
    // The countdown below moves just on turns with the hero in line; while the boss wanders or
    // fights at one cell it keeps its value.
    if (!DoLookPlayer(target)) {
        DoTravelerTurnAction(target);
        return;
    }
    // From 0 the value goes to 2, then 1, then the spell is cast and 2 is set again. The first
    // spell thus comes on the third counted turn, at whatever distance.
    switch (target.AI_VALUE_INT1) {
        case 2:
            target.AI_VALUE_INT1 = 1;
            break;
        case 1:
            AttackWith(target, CLIONE_SPELL);
            target.AI_VALUE_INT1 = CLIONE_SPELL_COUNT;
            break;
        default:
            target.AI_VALUE_INT1 = CLIONE_SPELL_COUNT;
            break;
    }
}

void MonsterAi::DoAnubisTurnAction(Monster& target) const {
    // Counted before the distance tests, so attack and wandering turns bring the special nearer
    // too, and it takes precedence over a hero one cell ahead.
    if (CountSpecialTurn(target)) {
        const bool warped = WarpBehindPlayer(target);
        // Cast whether or not the warp worked. The warp itself sets no direction, so the boss
        // turns to the hero afterwards.
        AttackWith(target, ANUBIS_SPELL);
        if (warped) {
            DoLookPlayer(target);
        }
        // CountSpecialTurn left 0; setting 4 here saves the extra arming turn that 0 would cost.
        target.AI_VALUE_INT1 = SPECIAL_TURN_COUNT;
        return;
    }
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else if (IsHeroAhead(target, 2)) {
        AttackWith(target, ANUBIS_SPELL);
    } else if (IsHeroAhead(target, 3)) {
        StepIfFree(target);
    } else {
        DoRandomTurnAction(target);
    }
}

void MonsterAi::DoCerberusTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        AttackWith(target, CERBERUS_BITE);
        return;
    }
    if (IsHeroAhead(target, 2)) {
        StepIfFree(target);
        if (IsHeroAhead(target, 1)) {
            Attack(target);
        }
        return;
    }
    if (IsHeroAhead(target, 3)) {
        AttackWith(target, CERBERUS_SPELL);
        return;
    }
    // Distances 1 to 3 ahead have returned already, so this is a hero four or more cells away in
    // the facing direction.
    if (SearchPlayer(target) == target.GetDirection()) {
        StepIfFree(target);
        return;
    }
    if (!DoLookPlayer(target)) {
        if (CheckFrontMove(target, DirectionId::ID::UP)) {
            DoStepFront1(target, DirectionId::ID::UP);
        } else {
            target.DoTurnAround();
        }
        return;
    }
    // Reached after a turn toward the hero, so one who stood beside or behind the boss is struck
    // in the same turn.
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    }
}

void MonsterAi::DoLuciferTurnAction(Monster& target) const {
    if (CountSpecialTurn(target)) {
        RandomManager& random = RandomManager::Instance();
        const int dx = random.GetIntRand(-3, 4);
        const int dz = random.GetIntRand(-3, 4);
        // Three outcomes in order: warp onto poison and cast, warp behind the hero without
        // attacking, or cast from where it stands. A failed warp moves nothing, so the next one
        // starts from the same cell.
        if (DoWarp(target, dx, dz, BlockId::ID::POISON)) {
            DoLookPlayer(target);
            AttackWith(target, LUCIFER_WARP_SPELL);
        } else if (WarpBehindPlayer(target)) {
            DoLookPlayer(target);
        } else {
            AttackWith(target, LUCIFER_WARP_SPELL);
        }
        target.AI_VALUE_INT1 = SPECIAL_TURN_COUNT;
        return;
    }
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else if (IsHeroAhead(target, 2)) {
        StepIfFree(target);
    } else if (!DoLookPlayer(target)) {
        DoTravelerTurnAction(target);
    } else {
        // The boss faces the hero here, either three or more cells away or at a shorter distance
        // after a turn this moment.
        AttackWith(target, LUCIFER_SPELLS[RandomManager::Instance().GetIntRand(0, 3)]);
    }
}
