#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/ids/AttackId.h"
#include "game/ids/BlockId.h"
#include "game/ids/DirectionId.h"
#include "game/ids/MonsterAiId.h"

class Monster;
class MonsterAiHost;
class Player;

// The behaviours: what a monster does with one turn. Monsters see only along
// their own row and column, never path-find and never look past the cells
// they test. Stateless: each monster's memory is its AI_VALUE_INT1.
class MonsterAi : public engine::Component {
public:
    MonsterAiHost* ROOM_MANAGER = nullptr;

    // The attacks a behaviour uses besides the monster's normal one (the
    // bosses' blades and spells), so a floor can prepare their effects.
    static std::vector<AttackId::ID> SpecialAttacksOf(MonsterAiId::ID ai);

    bool CheckFrontMove(const Monster& target, DirectionId::ID dir) const;
    bool CheckFrontPlayer(const Monster& target, DirectionId::ID dir, int stepNum) const;
    DirectionId::ID SearchPlayer(const Monster& target) const;
    bool DoLookPlayer(Monster& target) const;
    void DoLookCamera(Monster& target) const;
    void DoStepFront1(Monster& target, DirectionId::ID dir) const;
    bool DoWarp(Monster& target, int addX, int addZ, BlockId::ID targetBlock) const;
    bool DoWarpByPos(Monster& target, int x, int z, BlockId::ID targetBlock) const;
    void DoTurnAction(Monster& target) const;

    void DoPawnTurnAction(Monster& target) const;
    void DoLookerTurnAction(Monster& target) const;
    void DoRounderTurnAction(Monster& target) const;
    void DoTravelerTurnAction(Monster& target) const;
    void DoStalkerTurnAction(Monster& target) const;
    void DoEscapeTurnAction(Monster& target) const;
    void DoLoiteringTurnAction(Monster& target, bool left) const;
    void DoLoiteringerTurnAction(Monster& target) const;
    void DoLoiteringLTurnAction(Monster& target) const;
    void DoLoiteringRTurnAction(Monster& target) const;
    void DoRandomTurnAction(Monster& target) const;

    void DoChameleonTurnAction(Monster& target) const;
    void DoWerewolfTurnAction(Monster& target) const;
    void DoCactuskingTurnAction(Monster& target) const;
    void DoMolerTurnAction(Monster& target) const;
    void DoClioneTurnAction(Monster& target) const;
    void DoAnubisTurnAction(Monster& target) const;
    void DoCerberusTurnAction(Monster& target) const;
    void DoLuciferTurnAction(Monster& target) const;

private:
    // A cell a monster may enter: walkable, not the stairs, nobody on it.
    bool IsCellFree(int x, int z) const;
    const Player* GetPlayer() const;
    bool IsHeroAhead(const Monster& target, int stepNum) const;
    void Attack(Monster& target) const;
    void AttackWith(Monster& target, AttackId::ID attack) const;
    void StepIfFree(Monster& target) const;
    bool WarpBehindPlayer(Monster& target) const;
};
