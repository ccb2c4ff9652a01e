// The synthesiser's own noise source: a fixed xorshift generator, so every build writes the same bytes.
// Used by the voice and effect generators for breath, crackle, jitter and random timing.
#pragma once

#include <cstdint>

struct Prng {
    uint32_t state = 0x2545F491u;
};

inline Prng SeedPrng(uint32_t seed)
{
    Prng p;
    p.state = seed == 0 ? 0x2545F491u : seed;
    return p;
}

inline uint32_t NextBits(Prng& p)
{
    uint32_t x = p.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    p.state = x;
    return x;
}

// White noise sample in [-1, 1).
inline float NextNoise(Prng& p) { return static_cast<float>(NextBits(p) >> 8) / 8388608.0f - 1.0f; }

// Uniform value in [0, 1).
inline float NextUnit(Prng& p) { return static_cast<float>(NextBits(p) >> 8) / 16777216.0f; }
