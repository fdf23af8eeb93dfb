/*
 * Draws a weapon number from 1 to NUM - 1, either from the shared stream or from a caller's seed.
 */
#include "game/ids/WeaponId.h"

#include "game/frame/RandomManager.h"

WeaponId::ID WeaponId::GetRandomWeapon() {
    return static_cast<ID>(RandomManager::Instance().GetIntRand(1, static_cast<int>(ID::NUM)));
}

WeaponId::ID WeaponId::GetRandomWeaponBySeed(int seed) {
    return static_cast<ID>(
        RandomManager::Instance().GetIntRandBySeed(1, static_cast<int>(ID::NUM), seed));
}
