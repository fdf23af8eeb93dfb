#include "game/frame/RandomManager.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Random.h"

RandomManager& RandomManager::Instance() {
    static RandomManager instance;
    return instance;
}

void RandomManager::CheckSeed() {
    if (!mSeedResetFlg) {
        return;
    }
    engine::LocalTime t;
    if (engine::Engine::HasInstance()) {
        t = engine::Engine::Get().GetDevice().GetLocalTime();
    }
    engine::Random::InitState(t.mDayOfYear * 86400 + t.mHour * 3600 + t.mMinute * 60 + t.mSecond);
    mSeedResetFlg = false;
}

float RandomManager::GetRand() {
    CheckSeed();
    return engine::Random::Value();
}

int RandomManager::GetIntRand(int min, int max) {
    CheckSeed();
    return engine::Random::Range(min, max);
}

void RandomManager::SeedStream(int seed) {
    engine::Random::InitState(seed);
    mSeedResetFlg = true;
}

float RandomManager::GetRandBySeed(int seed) {
    SeedStream(seed);
    return engine::Random::Value();
}

int RandomManager::GetIntRandBySeed(int min, int max, int seed) {
    SeedStream(seed);
    return engine::Random::Range(min, max);
}
