#pragma once

#include <cstdint>

namespace voxgen {

// Repeatable per-cell variation for surfaces: the same arguments always
// give the same value in [0, 1).
class Noise {
public:
    static float At(int x, int y, int z, uint32_t seed) {
        uint32_t h = seed * 0x9E3779B1u;
        h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
        h = (h << 13) | (h >> 19);
        h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
        h = (h << 11) | (h >> 21);
        h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
};

}  // namespace voxgen
