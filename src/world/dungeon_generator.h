// The random dungeon of the credits demo: rooms, corridors, a lake, walls, torches, lava, doors,
// ornaments, obstacles and groups of creatures, all from the game's random generator.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// Seeds the random generator with clockSeed first (the game passes the clock), so a fixed seed gives a
// fixed dungeon. paintWidth becomes ViewWidth.
void GenerateDungeon(WorldState& w, uint8_t size, uint8_t torches, uint64_t clockSeed, int32_t paintWidth);

constexpr int DungeonGridCells = 11;                  // cells per grid row and column, 10 x 10 fields each
constexpr int DungeonGridSpan = DungeonGridCells + 2; // with a border ring that is never marked

// The coarse plan behind a dungeon: cell (r, c) is element [r + 1][c + 1]. cellGrid no longer holds the
// lake cell, which gets no room and no creatures.
struct DungeonPlan {
    uint8_t cellGrid[DungeonGridSpan][DungeonGridSpan] = {};
    uint8_t roomGrid[DungeonGridSpan][DungeonGridSpan] = {};
    int lakeRow = 0;
    int lakeCol = 0;
};

// The same dungeon, handing back the plan it was built from (for tools and tests).
void GenerateDungeon(WorldState& w, uint8_t size, uint8_t torches, uint64_t clockSeed, int32_t paintWidth,
                     DungeonPlan& plan);

} // namespace ek
