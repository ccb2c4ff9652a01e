// The five spells, the projectiles they launch and the per-tick step of projectiles, smoke, sparkles and
// the key's glint. Called by the player controls, the shamans' throw and every tick that draws the map.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// The mana a spell costs; a number beyond the five costs nothing and casts nothing.
uint8_t ManaCost(uint8_t spell);
bool CastSpell(WorldState& w, int player);
void LaunchProjectile(WorldState& w, int caster, uint8_t projectileType, int direction);
void LaunchFireball(WorldState& w, int slot);
void UpdateProjectiles(WorldState& w);

} // namespace ek
