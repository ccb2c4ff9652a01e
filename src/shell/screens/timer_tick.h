// The state dispatcher run by the 100 ms timer, and the rule that picks the play state.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

void OnTimer(Game& g);
// The screen's own tick alone, as OnTimer runs it after the pads, the steering and the recorder, and
// the replay player with a recorded tick's inputs.
void RunScreenTick(Game& g);
uint8_t PlayStateForPlayers(const WorldState& w);

} // namespace ek
