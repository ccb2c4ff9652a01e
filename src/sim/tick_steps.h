// The simulation's small steps of the play tick: the players' wake zones, the light of the frame, the
// players' cooldowns and the frame counter. Called by RunPlayTick, in its order.
#pragma once
#include "world/world_state.h"

namespace ek {

// The wake zone round each of the first `players` players, then the doors: the creatures of this tick
// act on the previous tick's light plus these zones.
void WakeAroundPlayers(WorldState& w, int players);
// The light the frame is drawn with, in two steps round the projectiles' flight (UpdateProjectiles),
// which adds their light: the light map reset to the tiles' own light, then the carried lights of the
// first `players` players and the doors.
void LightTilesForFrame(WorldState& w);
void LightPlayersForFrame(WorldState& w, int players);
// Lowers a player's cooldown; the strike pose ends in the tick it reaches 0.
void CountDownCooldown(WorldState& w, int player);
void AdvancePlayFrameCounter(WorldState& w);

} // namespace ek
