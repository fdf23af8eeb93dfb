/*
 * Picks and carries out what a monster does when its turn comes. DoTurnAction checks that the
 * floor, the hero and the monster manager exist, then calls the behaviour matching the monster's
 * MonsterAiId. The behaviours share a few tests and moves: look for the hero along a line, test a
 * cell, then attack, step, turn or warp. Two kinds of direction meet here: SearchPlayer gives a
 * direction of the room, while the cell tests take one relative to the monster's facing, with UP
 * as straight ahead.
 */
#include "game/actors/MonsterAi.h"

#include <array>

#include "game/actors/Monster.h"
#include "game/actors/MonsterAiHost.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/data/AttackParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/grid/RoomData.h"

namespace {

// Parity of the monster number gives a kind a fixed turning side: number 4 passes true to DoTurn
// in the rounder behaviour and number 5 passes false.
bool IsEven(MonsterId::ID id) {
    return static_cast<int>(id) % 2 == 0;
}

}  // namespace

const Player* MonsterAi::GetPlayer() const {
    return ROOM_MANAGER->GetPlayer();
}

// The hero must exist, which DoTurnAction checks before it dispatches. An enabled monster's own
// cell counts as taken, so a warp with offset 0, 0 fails.
bool MonsterAi::IsCellFree(int x, int z) const {
    const RoomData& room = ROOM_MANAGER->GetRoomData();
    if (!room.IsAbleRideOnBlock(x, z) || room.IsStairsBlock(x, z)) {
        return false;
    }
    if (ROOM_MANAGER->GetMonsterManager()->GetMonsterByGridPos(x, z) != nullptr) {
        return false;
    }
    const GridPositionData& hero = GetPlayer()->GetGridPosition();
    return hero.mPosX != x || hero.mPosZ != z;
}

// dir is relative to the monster's facing: UP is the cell ahead, DOWN the one behind, LEFT and
// RIGHT the ones beside it.
bool MonsterAi::CheckFrontMove(const Monster& target, DirectionId::ID dir) const {
    const GridPositionData& pos = target.GetGridPosition();
    return IsCellFree(pos.GetNextPosX(dir, 1), pos.GetNextPosZ(dir, 1));
}

// Matches the cell exactly stepNum away and tests nothing in between, so a hero two cells ahead
// behind an obstacle still matches. That is why callers test the cell again before stepping.
bool MonsterAi::CheckFrontPlayer(const Monster& target, DirectionId::ID dir, int stepNum) const {
    const GridPositionData& pos = target.GetGridPosition();
    const GridPositionData& hero = GetPlayer()->GetGridPosition();
    return hero.mPosX == pos.GetNextPosX(dir, stepNum) &&
           hero.mPosZ == pos.GetNextPosZ(dir, stepNum);
}

// Gives a room direction, to be compared with GetDirection and not passed to the cell tests. From
// (3, 2) a hero at (3, 5) gives UP and one at (1, 2) gives LEFT, while (4, 5) shares no line and
// gives ZERO. Obstacles between the two are ignored.
DirectionId::ID MonsterAi::SearchPlayer(const Monster& target) const {
    const GridPositionData& pos = target.GetGridPosition();
    const GridPositionData& hero = GetPlayer()->GetGridPosition();
    if (hero.mPosX == pos.mPosX) {
        if (hero.mPosZ > pos.mPosZ) {
            return DirectionId::ID::UP;
        }
        if (hero.mPosZ < pos.mPosZ) {
            return DirectionId::ID::DOWN;
        }
        return DirectionId::ID::ZERO;
    }
    if (hero.mPosZ == pos.mPosZ) {
        // Equal X was handled above, so a hero who is not to the right is strictly to the left.
        return hero.mPosX > pos.mPosX ? DirectionId::ID::RIGHT : DirectionId::ID::LEFT;
    }
    return DirectionId::ID::ZERO;
}

// True means the hero is on the monster's row or column, not that the facing changed; a monster
// that already faces him also gets true. Callers use false as the sign to wander.
bool MonsterAi::DoLookPlayer(Monster& target) const {
    const DirectionId::ID dir = SearchPlayer(target);
    if (dir == DirectionId::ID::ZERO) {
        return false;
    }
    target.DoTurnDir(dir);
    return true;
}

// Acts just when the monster stands crosswise to the hero's facing. A quarter turn to either side
// then puts it on the hero's axis, so the side can be left to chance.
void MonsterAi::DoLookCamera(Monster& target) const {
    auto sideways = [](DirectionId::ID dir) {
        return dir == DirectionId::ID::LEFT || dir == DirectionId::ID::RIGHT;
    };
    auto lengthways = [](DirectionId::ID dir) {
        return dir == DirectionId::ID::UP || dir == DirectionId::ID::DOWN;
    };
    const DirectionId::ID heroDir = GetPlayer()->GetDirection();
    const DirectionId::ID ownDir = target.GetDirection();
    if ((sideways(heroDir) && lengthways(ownDir)) || (lengthways(heroDir) && sideways(ownDir))) {
        target.DoTurn(RandomManager::Instance().GetRand() <= 0.5f);
    }
}

// Does not test the cell, so callers must have had true from CheckFrontMove for the same dir. The
// grid position changes before the step action starts, so later tests in the same turn already see
// the new cell.
void MonsterAi::DoStepFront1(Monster& target, DirectionId::ID dir) const {
    const GridPositionData& pos = target.GetGridPosition();
    target.SetGridPos(pos.GetNextPosX(dir, 1), pos.mPosY, pos.GetNextPosZ(dir, 1));
    target.DoStepFront1();
}

// The offset is in room coordinates and ignores the monster's facing.
bool MonsterAi::DoWarp(Monster& target, int addX, int addZ, BlockId::ID targetBlock) const {
    const GridPositionData& pos = target.GetGridPosition();
    return DoWarpByPos(target, pos.mPosX + addX, pos.mPosZ + addZ, targetBlock);
}

bool MonsterAi::DoWarpByPos(Monster& target, int x, int z, BlockId::ID targetBlock) const {
    // The block must be exactly the wanted type and also free. On failure nothing has changed yet,
    // so the caller can try another move in the same turn.
    if (ROOM_MANAGER->GetRoomData().GetBlock(x, z) != targetBlock || !IsCellFree(x, z)) {
        return false;
    }
    target.SetGridPos(x, 0, z);
    target.DoHop(true);
    return true;
}

void MonsterAi::DoTurnAction(Monster& target) const {
    using TurnAction = void (MonsterAi::*)(Monster&) const;
    // By MonsterAiId number; ZERO and unknown behaviours look at the camera.
    static constexpr std::array<TurnAction, static_cast<size_t>(MonsterAiId::ID::NUM)>
        TURN_ACTIONS = {
            &MonsterAi::DoLookCamera,           &MonsterAi::DoPawnTurnAction,
            &MonsterAi::DoLookerTurnAction,     &MonsterAi::DoRounderTurnAction,
            &MonsterAi::DoTravelerTurnAction,   &MonsterAi::DoStalkerTurnAction,
            &MonsterAi::DoEscapeTurnAction,     &MonsterAi::DoLoiteringerTurnAction,
            &MonsterAi::DoLoiteringLTurnAction, &MonsterAi::DoLoiteringRTurnAction,
            &MonsterAi::DoRandomTurnAction,     &MonsterAi::DoChameleonTurnAction,
            &MonsterAi::DoWerewolfTurnAction,   &MonsterAi::DoCactuskingTurnAction,
            &MonsterAi::DoMolerTurnAction,      &MonsterAi::DoClioneTurnAction,
            &MonsterAi::DoAnubisTurnAction,     &MonsterAi::DoCerberusTurnAction,
            &MonsterAi::DoLuciferTurnAction,
        };
    // The behaviours use the hero and the monster manager without testing them, so a turn without
    // either ends here.
    if (ROOM_MANAGER == nullptr || GetPlayer() == nullptr ||
        ROOM_MANAGER->GetMonsterManager() == nullptr) {
        return;
    }
    // The cast to an unsigned type turns a negative number into a huge one, so the single size
    // test catches both ends of the range.
    const auto ai = static_cast<size_t>(target.GetData().mParam->mMonsterAi);
    (this->*(ai < TURN_ACTIONS.size() ? TURN_ACTIONS[ai] : &MonsterAi::DoLookCamera))(target);
}

// A loiterer of even monster number circles left, an odd one right.
void MonsterAi::DoLoiteringerTurnAction(Monster& target) const {
    DoLoiteringTurnAction(target, IsEven(target.GetData().mParam->mMonsterId));
}

void MonsterAi::DoLoiteringLTurnAction(Monster& target) const {
    DoLoiteringTurnAction(target, true);
}

void MonsterAi::DoLoiteringRTurnAction(Monster& target) const {
    DoLoiteringTurnAction(target, false);
}

bool MonsterAi::IsHeroAhead(const Monster& target, int stepNum) const {
    return CheckFrontPlayer(target, DirectionId::ID::UP, stepNum);
}

void MonsterAi::Attack(Monster& target) const {
    ROOM_MANAGER->AttackEnemy2Player(&target, nullptr);
}

void MonsterAi::AttackWith(Monster& target, AttackId::ID attack) const {
    ROOM_MANAGER->AttackEnemy2Player(&target, &AttackParamMaster::GetParam(attack));
}

// When the cell is blocked the monster stays put and the turn is spent.
void MonsterAi::StepIfFree(Monster& target) const {
    if (CheckFrontMove(target, DirectionId::ID::UP)) {
        DoStepFront1(target, DirectionId::ID::UP);
    }
}

// DOWN is relative to the hero's facing, so this is the cell at his back. Returns false, with the
// monster unmoved, unless that cell is a free BLOCK.
bool MonsterAi::WarpBehindPlayer(Monster& target) const {
    const GridPositionData& hero = GetPlayer()->GetGridPosition();
    return DoWarpByPos(target, hero.GetNextPosX(DirectionId::ID::DOWN, 1),
                       hero.GetNextPosZ(DirectionId::ID::DOWN, 1), BlockId::ID::BLOCK);
}

// Closes in from exactly two cells ahead. With the hero three or more cells away on the same line
// it merely keeps facing him.
void MonsterAi::DoPawnTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else if (IsHeroAhead(target, 2)) {
        StepIfFree(target);
    } else if (!DoLookPlayer(target)) {
        DoLookCamera(target);
    }
}

void MonsterAi::DoLookerTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else {
        DoLookPlayer(target);
    }
}

void MonsterAi::DoRounderTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else if (CheckFrontMove(target, DirectionId::ID::UP)) {
        DoStepFront1(target, DirectionId::ID::UP);
    } else if (CheckFrontMove(target, DirectionId::ID::DOWN)) {
        target.DoTurnAround();
    } else {
        // Blocked both ahead and behind, so it turns to its fixed side without testing that cell;
        // the next turn judges the new facing.
        target.DoTurn(IsEven(target.GetData().mParam->mMonsterId));
    }
}

void MonsterAi::DoTravelerTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else if (IsHeroAhead(target, 2)) {
        // A hero directly behind is noticed at one cell; one standing beside the monster is not.
        StepIfFree(target);
    } else if (CheckFrontPlayer(target, DirectionId::ID::DOWN, 1)) {
        target.DoTurnAround();
    } else if (!CheckFrontMove(target, DirectionId::ID::UP)) {
        // The upper bound is excluded, as the use of the same call to index LUCIFER_SPELLS
        // requires. The draw is thus 0, 1 or 2, and 0 takes the default branch.
        switch (RandomManager::Instance().GetIntRand(0, 3)) {
            case 1:
                target.DoTurn(true);
                break;
            case 2:
                target.DoTurnAround();
                break;
            default:
                target.DoTurn(false);
                break;
        }
    } else {
        DoStepFront1(target, DirectionId::ID::UP);
    }
}

// Turning and stepping cost separate turns. With the hero four cells off to the side on a clear
// line, the first turn faces him, the next three bring the distance to 3, 2 and 1, and the fifth
// attacks.
void MonsterAi::DoStalkerTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
    } else if (SearchPlayer(target) == target.GetDirection()) {
        StepIfFree(target);
    } else if (DoLookPlayer(target)) {
        return;
    } else if (CheckFrontMove(target, DirectionId::ID::UP)) {
        DoStepFront1(target, DirectionId::ID::UP);
    } else {
        DoLookCamera(target);
    }
}

// Has no attack. It turns away just when it faces the hero; with him behind, it keeps walking and
// so gains distance.
void MonsterAi::DoEscapeTurnAction(Monster& target) const {
    const DirectionId::ID heroDir = SearchPlayer(target);
    if (heroDir != DirectionId::ID::ZERO && heroDir == target.GetDirection()) {
        target.DoTurnDir(DirectionId::GetAroundDir(heroDir));
    } else if (CheckFrontMove(target, DirectionId::ID::UP)) {
        DoStepFront1(target, DirectionId::ID::UP);
    } else {
        // Goes left if that cell is free and otherwise right, without testing the right cell.
        target.DoTurn(CheckFrontMove(target, DirectionId::ID::LEFT));
    }
}

// Follows a wall on the chosen side, with AI_VALUE_INT1 at 1 when a side turn is allowed. On open
// ground it alternates step and turn, and so walks round a square of four cells in eight turns.
void MonsterAi::DoLoiteringTurnAction(Monster& target, bool left) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
        return;
    }
    if (CheckFrontPlayer(target, DirectionId::ID::DOWN, 1)) {
        target.DoTurnAround();
        return;
    }
    const bool ahead = CheckFrontMove(target, DirectionId::ID::UP);
    const bool sideFree =
        CheckFrontMove(target, left ? DirectionId::ID::LEFT : DirectionId::ID::RIGHT);
    // Take an opening on the wall side only after one turn of going straight.
    if (sideFree && target.AI_VALUE_INT1 == 1) {
        target.DoTurn(left);
        // Without this reset a monster on open ground would find its side free again after the
        // turn and spin on the spot.
        target.AI_VALUE_INT1 = 0;
        return;
    }
    target.AI_VALUE_INT1 = 1;
    if (ahead) {
        DoStepFront1(target, DirectionId::ID::UP);
    } else {
        target.DoTurn(!left);
    }
}

void MonsterAi::DoRandomTurnAction(Monster& target) const {
    if (IsHeroAhead(target, 1)) {
        Attack(target);
        return;
    }
    const bool ahead = CheckFrontMove(target, DirectionId::ID::UP);
    if (!ahead && CheckFrontMove(target, DirectionId::ID::DOWN)) {
        target.DoTurnAround();
        return;
    }
    RandomManager& random = RandomManager::Instance();
    // Boxed in ahead and behind, it falls through to a turn. If GetRand is even over 0 to 1, an
    // open path means a step in 75 of 100 turns and 12.5 turns to either side.
    if (random.GetRand() <= 0.75f && ahead) {
        DoStepFront1(target, DirectionId::ID::UP);
        return;
    }
    target.DoTurn(random.GetRand() <= 0.5f);
}
