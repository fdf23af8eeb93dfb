#pragma once

#include <cstdint>

namespace sfxgen {

// Deterministic white noise, so every build writes identical files.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : mState(seed == 0 ? 1u : seed) {}

    float White() {
        return static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24); }

    uint32_t NextU32() {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return mState;
    }

private:
    uint32_t mState;
};

}  // namespace sfxgen
