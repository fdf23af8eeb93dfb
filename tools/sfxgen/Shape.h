#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "Buffer.h"

namespace sfxgen {

// Envelope and sweep curves shared by the effect recipes; t and durations in seconds.
namespace shape {

inline float Decay(double t, double tau) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}

// Raised-cosine attack of `attack` seconds, then exponential decay.
inline float AttackDecay(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0f;
    }
    if (t < attack) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / attack));
    }
    return Decay(t - attack, tau);
}

// A smooth hump that rises for `attack`, holds, and falls to zero at `length`.
inline float Swell(double t, double attack, double release, double length) {
    if (t <= 0.0 || t >= length) {
        return 0.0f;
    }
    double v = 1.0;
    if (t < attack) {
        v = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    }
    if (t > length - release) {
        v *= 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (length - release)) / release);
    }
    return static_cast<float>(v);
}

// Exponential glide from f0 to f1 over `length`, then held at f1.
inline double Glide(double t, double f0, double f1, double length) {
    const double u = std::clamp(t / length, 0.0, 1.0);
    return f0 * std::pow(f1 / f0, u);
}

inline double Lerp(double a, double b, double u) {
    return a + (b - a) * std::clamp(u, 0.0, 1.0);
}

}  // namespace shape

// Fills a mono buffer of `seconds` from f(t).
template <typename F>
Buffer RenderMono(double seconds, F&& f) {
    Buffer buffer = Buffer::OfSeconds(1, seconds);
    auto& out = buffer.Channel(0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = f(static_cast<double>(i) / SAMPLE_RATE);
    }
    return buffer;
}

}  // namespace sfxgen
