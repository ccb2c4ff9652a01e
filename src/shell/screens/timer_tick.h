// The state dispatcher run by the 100 ms timer, and the rule that picks the play state.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

void OnTimer(Game& g);
uint8_t PlayStateForPlayers(const WorldState& w);

} // namespace ek
