/*
 * Draws rings 1 to 19, NUM being an exclusive upper bound.
 */
#include "game/ids/RingId.h"

#include "game/frame/RandomManager.h"

RingId::ID RingId::GetRandomRing() {
    return static_cast<ID>(RandomManager::Instance().GetIntRand(1, static_cast<int>(ID::NUM)));
}
