/*
 * Serves random numbers from one shared generator, and seeded draws from a throwaway one that
 * leaves the shared sequence alone. The shared state has no lock, so its callers must stay on one
 * thread. The order of calls matters: each draw moves the sequence on for everyone after it.
 */
#include "engine/Random.h"

namespace engine {

namespace {

uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

// k must lie in 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

struct Xoshiro128 {
    // Some word must be nonzero, or Next would return 0 for ever. Without InitState each run
    // starts from these same words.
    uint32_t mState[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

    void Seed(int32_t seed) {
        uint32_t x = static_cast<uint32_t>(seed);
        for (uint32_t& s : mState) {
            s = SplitMix32(x);
        }
    }

    uint32_t Next() {
        const uint32_t result = Rotl(mState[1] * 5u, 7) * 9u;
        const uint32_t t = mState[1] << 9;
        mState[2] ^= mState[0];
        mState[3] ^= mState[1];
        mState[1] ^= mState[2];
        mState[0] ^= mState[3];
        mState[2] ^= t;
        mState[3] = Rotl(mState[3], 11);
        return result;
    }

    // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    float Value() { return static_cast<float>(Next() >> 8) / 16777215.0f; }

    int32_t Range(int32_t min, int32_t max) {
        // An empty range returns before Next, so it does not advance the stream.
        if (max <= min) {
            return min;
        }
        // Widened first, since max - min can overflow 32 bits. The draw then picks a share of the
        // span: 0x80000000 is half, so a span of 6 gives min + 3.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(
            min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
    }
};

Xoshiro128 gShared;

Xoshiro128 Fresh(int32_t seed) {
    Xoshiro128 stream;
    stream.Seed(seed);
    return stream;
}

}  // namespace

void Random::InitState(int32_t seed) {
    gShared.Seed(seed);
}

float Random::Value() {
    return gShared.Value();
}

int32_t Random::Range(int32_t min, int32_t max) {
    return gShared.Range(min, max);
}

float Random::ValueBySeed(int32_t seed) {
    return Fresh(seed).Value();
}

int32_t Random::RangeBySeed(int32_t min, int32_t max, int32_t seed) {
    return Fresh(seed).Range(min, max);
}

}  // namespace engine
