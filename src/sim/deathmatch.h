// The points and the deathmatch: kills and gold score outside a deathmatch only; in one the stairs are
// worth three, each fall of the opponent one, and the fallen come back at once, dropping the key.
// Called by melee, pickups, the two-player tick (the stairs, its last step) and the briefing.
#pragma once
#include "world/fixed_text.h"
#include "world/world_state.h"

namespace ek {

// Points for a kill or for gold; a deathmatch counts only its own points.
void AddTreasurePoints(WorldState& w, int player, int points);
// Three points for the climb, counted before the new level loads.
void ScoreClimb(WorldState& w, int player);
// "DEATHMATCH-Stand: 3:1 für Name." or "DEATHMATCH-Stand: 2:2 Gleichstand." (UTF-8).
// Built in place: the briefing writes it every tick.
using StandingText = FixedText<96>;
StandingText DeathmatchStanding(const WorldState& w);
// Does nothing while the player's object is still in play.
void RespawnFallenPlayer(WorldState& w, int player);
// The last step of a deathmatch's tick: player 1 first, then player 2.
void RespawnFallenPlayers(WorldState& w);

} // namespace ek
