// Putting objects on fields: one object on a given field (what the generator, the level compiler and
// every fixture do), a new object there, and a player on a random field of plain floor (the deathmatch
// start and every respawn).
#pragma once
#include "world/world_state.h"

namespace ek {

// The object stands on field (row, col) at the field's world point (FieldToWorld); nothing else changes.
void PutOnField(GameObject& o, int32_t row, int32_t col);
// A new object of `type` showing `frame` on the field, pursuing nobody and heading for where it stands.
// Health, strength and the other fields keep what the record held.
void PlaceNewObject(GameObject& o, uint8_t type, uint8_t frame, int32_t row, int32_t col);

// Returns false (and leaves the object where it was) when no field qualifies after a bounded search.
bool PlaceAtRandomFloor(WorldState& w, int slot);

} // namespace ek
