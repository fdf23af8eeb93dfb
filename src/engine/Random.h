#pragma once

#include <cstdint>

namespace engine {

// The engine's one process-wide random stream (xoshiro128**, seeded through
// splitmix32 so any integer seed gives a well-mixed state), and seeded draws
// that read the first value of a fresh stream without touching the shared one.
class Random {
public:
    static void InitState(int32_t seed);
    // Uniform in [0, 1], both ends possible.
    static float Value();
    // Uniform in [min, max); min when the range is empty.
    static int32_t Range(int32_t min, int32_t max);

    // The first Value() / Range() of a stream seeded with `seed`.
    static float ValueBySeed(int32_t seed);
    static int32_t RangeBySeed(int32_t min, int32_t max, int32_t seed);
};

}  // namespace engine
