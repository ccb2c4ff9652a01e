// Finding and taking slots in the object table: the lowest free slot from 2 for new objects, the highest
// free slot for sparkles and corpses. Used by spells (projectiles, smoke, sparkles), melee (corpses) and
// the deathmatch key drop.
#pragma once
#include "world/world_state.h"

namespace ek {

// The lowest free slot from 2 up; -1 when slots 2..100 are all in use.
int FindFreeSlot(const WorldState& w);
// The highest free slot above `above` (searching from 100 down; a negative `above` searches down to slot
// 0), or -1.
int FindHighestFreeSlotAbove(const WorldState& w, int above);
// Takes a free slot for a projectile, smoke, sparkle, corpse or dropped key: active, no health, no
// target, placed and drawn as given. Its other fields keep what the slot held before, as the rules have
// it: the caller sets what its object needs (a projectile's caster and direction, a key's health), and a
// corpse lies with the old slot's strength and cooldown until a lava demon's fall sets its own.
void OccupySlot(GameObject& o, int32_t x, int32_t y, int32_t row, int32_t col, uint8_t type, uint8_t frame);

} // namespace ek
