// Finding and taking slots in the object table: the lowest free slot from 2 for new objects, the highest
// free slot for sparkles and corpses. Used by spells, combat, the generator and the deathmatch key drop.
#pragma once
#include "world/world_state.h"

namespace ek {

// -1 when slots 2..100 are all in use.
int FindFreeSlot(const WorldState& w);
// The highest free slot above `above` (searching from 100 down), or -1.
int FindHighestFreeSlotAbove(const WorldState& w, int above);
// Takes a free slot for a projectile, smoke, sparkle or corpse: active, no health, placed and drawn as
// given. Its other fields keep what the slot held before; none of those objects reads them.
void OccupySlot(GameObject& o, int32_t x, int32_t y, int32_t row, int32_t col, uint8_t type, uint8_t frame);

} // namespace ek
