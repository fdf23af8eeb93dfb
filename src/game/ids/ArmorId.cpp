/*
 * Draws a random armor from 1 up to NUM - 1, so ZERO is never drawn, either freely or by seed.
 */
#include "game/ids/ArmorId.h"

#include "game/frame/RandomManager.h"

ArmorId::ID ArmorId::GetRandomArmor() {
    return static_cast<ID>(RandomManager::Instance().GetIntRand(1, static_cast<int>(ID::NUM)));
}

ArmorId::ID ArmorId::GetRandomArmorBySeed(int seed) {
    return static_cast<ID>(
        RandomManager::Instance().GetIntRandBySeed(1, static_cast<int>(ID::NUM), seed));
}
