#pragma once

#include <cstdint>

// All game randomness. Seeded draws are pure functions of their seed (floor
// layouts, placements, treasure) and leave the shared stream alone; unseeded
// draws continue that one stream, so monsters placed by seeded draws still
// each get their own facing and delay.
class RandomManager {
public:
    static RandomManager& Instance();

    float GetRand();
    int GetIntRand(int min, int max);
    float GetRandBySeed(int seed);
    int GetIntRandBySeed(int min, int max, int seed);

private:
    RandomManager() = default;
};
