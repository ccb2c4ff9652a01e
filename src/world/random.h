// The game's one pseudo-random generator (PCG32), kept in the world so that a seed gives the same game on
// every machine. Used by the AI, combat, projectiles, flickering lights, placements and the generator.
#pragma once
#include <cstdint>

namespace ek {

struct RandomState {
    uint64_t state = 0x853C49E6748FEA9BULL;
    uint64_t inc = 0xDA3E39CB94B95BDBULL;
};

struct WorldState;

void SeedRandom(RandomState& r, uint64_t seed);
uint32_t NextRandom(RandomState& r);
// A uniform integer from 0 to n - 1 (0 for n <= 1), by rejection so that every machine draws alike.
int32_t RandomBelow(RandomState& r, int32_t n);
int32_t RandomBelow(WorldState& w, int32_t n);

} // namespace ek
