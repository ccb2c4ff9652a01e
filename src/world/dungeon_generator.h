// The random dungeon of the credits demo: rooms, corridors, a lake, walls, torches, lava, doors,
// ornaments, obstacles and groups of creatures, all from the game's random generator.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// Seeds the random generator with clockSeed first (the game passes the clock), so a fixed seed gives a
// fixed dungeon. paintWidth becomes ViewWidth.
void GenerateDungeon(WorldState& w, uint8_t size, uint8_t torches, uint64_t clockSeed, int32_t paintWidth);

} // namespace ek
