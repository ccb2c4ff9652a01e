// The replay figures of ek_bench: seeking to any tick of an hour-long replay beside playing the same
// ticks undrawn from its start, and recording's cost per tick beside the undrawn tick's. Registered by
// the program's main, which also takes the worst seek and the allocations of recorded ticks.
#pragma once
#include <cstdint>

#include "bench_game.h"

namespace ek {

inline constexpr const char* SeekName = "Replay/seek/any-of-36000";
inline constexpr const char* PlayToName = "Replay/play-undrawn-from-start/same-ticks";
inline constexpr const char* RecordTickName = "Replay/record/one-tick";

void RegisterReplayBenchmarks();
// The slowest of the seeks to 50 ticks spread over the hour, in seconds.
double WorstSeekSeconds();
// Heap allocations in `ticks` ticks of a two-player game being recorded.
uint64_t RecordedTickAllocations(int ticks);

} // namespace ek
