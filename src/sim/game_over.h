// The end of a game by death: the count of 31 ticks behind "GAME OVER", the texts over each half of a
// cooperative game, and entering the results. Called by the one- and two-player ticks.
#pragma once
#include "world/world_state.h"

namespace ek {

inline constexpr const char* GameOverText = "GAME OVER";
inline constexpr uint8_t GameOverTicks = 30; // "GAME OVER" stays for one tick more than this

bool HasFallen(const WorldState& w, int player);
// A cooperative game is lost when either player has fallen; a deathmatch never ends by death.
bool CooperativeGameLost(const WorldState& w);
// Counts one tick of the game over; true once the text has stood for 31 ticks.
bool CountGameOver(WorldState& w);
// Enters player 1 (and player 2) into the hiscores; the hiscore screen follows.
void EnterResults(WorldState& w, int players);
// What a cooperative game writes over the half of `viewer`: "GAME OVER", "FRIEND LOST" or nothing.
const char* HalfBanner(const WorldState& w, int viewer);

} // namespace ek
