// Every rule of the points: kills and gold score outside a deathmatch only; in a deathmatch the stairs
// are worth three points and every fall of the opponent one, the fallen player comes back at once at a
// random floor field, dropping the key where he fell, and the standing is announced.
// Called by melee, pickups, the stairs of the two-player tick and its last step; the briefing shows the standing.
#pragma once
#include <string>

#include "world/world_state.h"

namespace ek {

// Points for a kill or for gold; a deathmatch counts only its own points.
void AddTreasurePoints(WorldState& w, int player, int points);
// Three points for the climb, counted before the new level loads.
void ScoreClimb(WorldState& w, int player);
// "DEATHMATCH-Stand: 3:1 für Name." or "DEATHMATCH-Stand: 2:2 Gleichstand." (UTF-8).
std::string DeathmatchStanding(const WorldState& w);
// Does nothing while the player's object is still in play.
void RespawnFallenPlayer(WorldState& w, int player);
// The last step of a deathmatch's tick: player 1 first, then player 2.
void RespawnFallenPlayers(WorldState& w);

} // namespace ek
