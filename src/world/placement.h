// Putting a player on a random field of plain floor: the deathmatch start and every respawn.
#pragma once
#include "world/world_state.h"

namespace ek {

// Returns false (and leaves the object where it was) when no field qualifies after a bounded search.
bool PlaceAtRandomFloor(WorldState& w, int slot);

} // namespace ek
