// The state dispatcher run by the 100 ms timer, and the rule that picks the play state. Called by the
// window, the headless runner and the sync check.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

void OnTimer(Game& g);
// OnTimer's two halves after the sheets: the pads and direct steering press their keys in the key-state
// table, the tick's inputs; then the current state's tick and those it leads to in the same timer event.
void PressDeviceKeys(Game& g);
void RunStateTicks(Game& g);
uint8_t PlayStateForPlayers(const WorldState& w);

} // namespace ek
