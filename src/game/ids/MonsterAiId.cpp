/*
 * Draws from 1 to 10; the added 1 keeps RANDOM inside the exclusive upper bound.
 */
#include "game/ids/MonsterAiId.h"

#include "game/frame/RandomManager.h"

MonsterAiId::ID MonsterAiId::GetRandomAiId() {
    return static_cast<ID>(RandomManager::Instance().GetIntRand(static_cast<int>(ID::PAWN),
                                                                static_cast<int>(ID::RANDOM) + 1));
}
