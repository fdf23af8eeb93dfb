/*
 * Gives the game one shared access point to the engine's random source; it keeps no state of its
 * own.
 */
#include "game/frame/RandomManager.h"

#include "engine/Random.h"

RandomManager& RandomManager::Instance() {
    static RandomManager instance;
    return instance;
}

float RandomManager::GetRand() {
    return engine::Random::Value();
}

int RandomManager::GetIntRand(int min, int max) {
    // Callers treat max as exclusive: (0, 4) is used to index four entries.
    return engine::Random::Range(min, max);
}

float RandomManager::GetRandBySeed(int seed) {
    return engine::Random::ValueBySeed(seed);
}

int RandomManager::GetIntRandBySeed(int min, int max, int seed) {
    return engine::Random::RangeBySeed(min, max, seed);
}
