// The hiscore table between the game and its file: read at start-up with a word about what was wrong,
// written after every result that enters it and at close. Called by the main window's life and the ticks.
#pragma once
#include "shell/game.h"

namespace ek {

// A short file keeps what it holds and says so; a file that cannot be read is reported and then left
// alone for the rest of the run.
void LoadHiscoreTable(Game& g);
// Right after a lost game's results are entered: they reach the disk at once, so a crash or a power
// cut loses none of them. A failing write is reported and the game goes on.
void StoreResults(Game& g);
void StoreHiscoreTable(Game& g);

} // namespace ek
