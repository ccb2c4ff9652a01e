// The baker's own deterministic pseudo-random source and lattice noise for stone, wood and fire textures.
// Used by the surface patterns and the pictures; no clock and no library generator, so every bake is equal.
#pragma once
#include "vec.h"
#include <cstdint>

namespace bake {

uint32_t HashInts(int32_t a, int32_t b, int32_t c, uint32_t seed);
float HashUnit(int32_t a, int32_t b, int32_t c, uint32_t seed); // 0 ≤ value < 1
// A period above 0 repeats the pattern in x and y every that many lattice steps, so floor and wall
// tiles meet their neighbours without a seam (the caller scales p by a whole number).
float ValueNoise(Vec3 p, uint32_t seed, int period = 0);       // smooth, 0 to 1
float Fbm(Vec3 p, uint32_t seed, int octaves, int period = 0); // 0 to about 1

// Distances to the nearest and second-nearest feature point of a 2-D cell pattern, and the nearest cell.
struct CellHit {
    float d1 = 0, d2 = 0;
    int32_t cellX = 0, cellY = 0;
};
CellHit CellPattern(float x, float y, uint32_t seed, int period = 0);

// A tiny explicit generator for the pictures' scattered details (stars, pebbles).
struct Prng {
    uint64_t state;
    explicit Prng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const uint32_t x = uint32_t(((state >> 18) ^ state) >> 27);
        const uint32_t r = uint32_t(state >> 59);
        return (x >> r) | (x << ((32 - r) & 31));
    }
    float Unit() { return float(Next() >> 8) / 16777216.0f; }
};

} // namespace bake
