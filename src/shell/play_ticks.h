// The game loops of the one- and two-player games, one call per 100 ms tick.
#pragma once
#include "shell/game.h"

namespace ek {

void OnePlayerTick(Game& g);
void TwoPlayerTick(Game& g);

} // namespace ek
