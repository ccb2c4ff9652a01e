/*
 * Steps a 64-bit state linearly and scrambles the old state into each 32-bit result; RandomBelow
 * narrows that to a range without bias.
 */
#include "world/random.h"

#include "world/world_state.h"

namespace ek {

void SeedRandom(RandomState& r, uint64_t seed)
{
    r.state = 0;
    r.inc = (seed << 1u) | 1u;
    NextRandom(r);
    r.state += seed ^ 0x9E3779B97F4A7C15ULL;
    NextRandom(r);
}

uint32_t NextRandom(RandomState& r)
{
    const uint64_t old = r.state;
    r.state = old * 6364136223846793005ULL + r.inc;
    const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = uint32_t(old >> 59u);
    // The mask turns a left shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t RandomBelow(RandomState& r, int32_t n)
{
    if (n <= 1)
        return 0;
    const uint32_t bound = uint32_t(n);
    // This is 2^32 mod n: for n = 100, values below 96 are redrawn, which leaves a multiple of
    // 100.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t v = NextRandom(r);
        if (v >= threshold)
            return int32_t(v % bound);
    }
}

int32_t RandomBelow(WorldState& w, int32_t n) { return RandomBelow(w.Random, n); }

} // namespace ek
