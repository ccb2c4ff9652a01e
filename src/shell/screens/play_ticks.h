// The game loops of the one- and two-player games, one call per 100 ms tick: the rules of RunPlayTick
// (sim/play_tick.h) with what is not rules round them, the music, the frame, the questions and the sound.
#pragma once
#include "shell/game.h"

namespace ek {

void OnePlayerTick(Game& g);
void TwoPlayerTick(Game& g);

} // namespace ek
