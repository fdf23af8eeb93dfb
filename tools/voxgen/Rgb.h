/*
 * Stores a colour as three 8-bit channels and derives new ones from it. Shade scales towards black
 * itself and uses Mix to go towards white.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace voxgen {

// An opaque colour; models and pictures are painted with these.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;

    static constexpr Rgb Hex(uint32_t hex) {
        // The casts keep the low eight bits: 0x3A78D0 gives 0x3A, 0x78 and 0xD0.
        return {static_cast<uint8_t>(hex >> 16),
                static_cast<uint8_t>(hex >> 8),
                static_cast<uint8_t>(hex)};
    }

    // factor < 1 darkens, > 1 lightens towards white.
    constexpr Rgb Shade(float factor) const {
        if (factor <= 1.0f) {
            return {Scale(r, factor), Scale(g, factor), Scale(b, factor)};
        }
        // A factor of 1.35 goes 35% of the way to white; 2 or more gives pure white.
        const float t = std::min(factor - 1.0f, 1.0f);
        return Mix({255, 255, 255}, t);
    }

    constexpr Rgb Mix(Rgb other, float t) const {
        return {Lerp(r, other.r, t), Lerp(g, other.g, t), Lerp(b, other.b, t)};
    }

private:
    static constexpr uint8_t Scale(uint8_t v, float f) {
        // Adding 0.5 turns the cast's truncation into rounding.
        return static_cast<uint8_t>(std::clamp(v * f + 0.5f, 0.0f, 255.0f));
    }
    static constexpr uint8_t Lerp(uint8_t a, uint8_t b, float t) {
        return static_cast<uint8_t>(std::clamp(a + (b - a) * t + 0.5f, 0.0f, 255.0f));
    }
};

}  // namespace voxgen
