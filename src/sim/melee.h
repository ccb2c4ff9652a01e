// Blows and deaths: the players' sword, the creatures' attacks (a shaman throws from afar), and the fall
// of a victim with its corpse moved aside. Called by the player controls and the creature AI.
#pragma once
#include "world/world_state.h"

namespace ek {

bool InSwordRange(const WorldState& w, int a, int b);
void SwordBlow(WorldState& w, int player);
void CreatureAttack(WorldState& w, int slot);
void StrikeDown(WorldState& w, int victim, int killer);
// The victim's first fallen frame, and its corpse moved to the highest free slot from 100 down to
// lowestSlot; with none free it lies in its own slot. A blow looks above the victim's own slot, a
// projectile that kills a player from 100 down to 2.
void LayDownCorpse(WorldState& w, int victim, int lowestSlot);
// The strike frame of the object's facing (a normalized frame raised by 16).
void TakeStrikePose(GameObject& o);
// Points for killing an object of this type with the sword.
int PointsForKill(uint8_t type);

} // namespace ek
