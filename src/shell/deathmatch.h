// The deathmatch's rules that run inside the two-player tick: a fallen player comes back at once at a
// random floor field, drops the key where he fell, and the opponent scores; the standing is announced.
// Also the texts over each half of a cooperative game. Called by TwoPlayerTick.
#pragma once
#include <string>

#include "shell/game.h"

namespace ek {

// "DEATHMATCH-Stand: 3:1 für Name." or "DEATHMATCH-Stand: 2:2 Gleichstand." (UTF-8).
std::string DeathmatchStanding(const WorldState& w);
// Does nothing while the player's object is still in play.
void RespawnFallenPlayer(WorldState& w, int player);
// What a cooperative game writes over the half of `viewer`: "GAME OVER", "FRIEND LOST" or nothing.
const char* HalfBanner(const WorldState& w, int viewer);

} // namespace ek
