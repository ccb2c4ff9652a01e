// Heap allocations per game tick in a steady game, idle or with the players walking, turning, striking
// and casting. Run by ek_bench's main after the timed benchmarks.
#pragma once
#include <cstdint>

#include "bench_game.h"

namespace ek {

struct AllocationFigure {
    int ticks = 0;
    uint64_t allocations = 0;
    uint8_t endState = 0; // GameState after the run (still in play, or not)
};

AllocationFigure CountTickAllocations(const LevelChoice& level, bool twoPlayers, bool playing, int ticks);

} // namespace ek
