#pragma once

#include "Buffer.h"

namespace sfxgen {

// Brings every sound to the same peak and, per kind, to a similar short-term loudness.
class Loudness {
public:
    static constexpr float PEAK = 0.891f;  // -1 dBFS

    static float ToDb(float linear);
    static float FromDb(float db);
    // RMS of the loudest 50 ms window, all channels together.
    static float ShortTermRms(const Buffer& buffer);
    // Peak to PEAK, then gentle saturation (up to +9 dB) or a trim (down to -4 dBFS peak)
    // towards the target short-term RMS.
    static void Normalize(Buffer& buffer, float targetRmsDb);
};

}  // namespace sfxgen
