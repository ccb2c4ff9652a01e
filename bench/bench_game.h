// The game as the benchmarks run it: a Game on the scripted platform and sound device at a given paint
// size, started on a level and taken past the briefing into play; the busiest shipped level; a world
// whose every slot is in use. Used by every benchmark of ek_bench.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "shell/headless/headless_game.h"

namespace ek {

struct BenchGame : HeadlessGame {
    BenchGame(int32_t width, int32_t height);
    int32_t tick = 0;
};

// The shipped level file with the most objects in use (levels 1..15 and the user map).
struct LevelChoice {
    std::string path;
    int level = 0; // 0 for the user map
    int objects = 0;
};
LevelChoice BusiestLevel();

// Frame and sheets made as the window makes them, a new game of one or two players, the level loaded and
// the briefing left with a key; then `warmTicks` timer events so that light and creatures are under way.
// The zoom is 1 unless asked (the figures of the raster itself), ZoomAuto as the window starts.
std::unique_ptr<BenchGame> StartBenchGame(const LevelChoice& level, bool twoPlayers, int32_t width, int32_t height,
                                          int warmTicks, uint8_t zoom = 1);
// One timer event with the platform's and sound device's clocks moved on.
void RunBenchTick(BenchGame& b);

// Fills every free slot from 2 up near player 1: creatures of all six races on floor around the
// player (inside the wake zone), fireballs and meteors flying outward, and smoke.
void FillEverySlot(WorldState& w);
int SlotsInUse(const WorldState& w);

} // namespace ek
