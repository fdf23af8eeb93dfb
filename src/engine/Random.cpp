#include "engine/Random.h"

namespace engine {

namespace {
uint32_t gState[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::InitState(int32_t seed) {
    uint32_t x = static_cast<uint32_t>(seed);
    for (uint32_t& s : gState) {
        s = SplitMix32(x);
    }
}

uint32_t Random::Next() {
    const uint32_t result = Rotl(gState[1] * 5u, 7) * 9u;
    const uint32_t t = gState[1] << 9;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min +
                                static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

}  // namespace engine
