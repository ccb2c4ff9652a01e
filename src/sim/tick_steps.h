// The simulation's small steps of the play ticks: the players' wake zones and carried lights, the
// players' cooldowns and the frame counter. Called by the one- and two-player ticks, in their order.
#pragma once
#include "world/world_state.h"

namespace ek {

// The wake zone round each of the first `players` players, then the doors: the creatures of this tick
// act on the previous tick's light plus these zones.
void WakeAroundPlayers(WorldState& w, int players);
// The light the frame is drawn with: tiles, flying projectiles (which move here), the carried lights.
void RelightForFrame(WorldState& w, int players);
// Lowers a player's cooldown; the strike pose ends in the tick it reaches 0.
void CountDownCooldown(WorldState& w, int player);
void AdvancePlayFrameCounter(WorldState& w);

} // namespace ek
