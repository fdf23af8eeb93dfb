#pragma once

#include <cstdint>

// All game randomness. Seeded draws are pure functions of their seed (floor
// layouts, placements, treasure); unseeded draws continue the shared stream,
// which is reseeded from the clock after any seeded draw so play never
// replays a layout sequence.
class RandomManager {
public:
    static RandomManager& Instance();

    float GetRand();
    int GetIntRand(int min, int max);
    float GetRandBySeed(int seed);
    int GetIntRandBySeed(int min, int max, int seed);
    void CheckSeed();

    // For callers that seed inline: seed the stream and mark it for reseeding.
    void SeedStream(int seed);
    bool IsSeedResetPending() const { return mSeedResetFlg; }

private:
    RandomManager() = default;
    bool mSeedResetFlg = false;
};
