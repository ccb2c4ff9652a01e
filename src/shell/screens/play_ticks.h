// The game loops of the one- and two-player games, one call per 100 ms tick, and the one-player
// tick's world steps alone for the benchmarks.
#pragma once
#include "shell/game.h"

namespace ek {

void OnePlayerTick(Game& g);
// The one-player tick up to its messages, in the tick's order, without music, present and sound:
// `drawView` draws the map and the panel where the tick draws them (null draws nothing, as the
// benchmark of the undrawn tick wants).
using ViewDrawer = void (*)(Game& g);
void SimulateOnePlayerTick(Game& g, ViewDrawer drawView = nullptr);
void TwoPlayerTick(Game& g);

} // namespace ek
