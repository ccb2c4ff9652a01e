// The save and load commands: the running game written to a file of the user's choice, and read back
// from any screen straight into play (the file's bytes are world/save_file.h). Called by the menu commands.
#pragma once
#include "shell/game.h"

namespace ek {

void SaveGame(Game& g);
void LoadGame(Game& g);

} // namespace ek
