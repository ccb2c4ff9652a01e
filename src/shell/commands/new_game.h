// Beginning a game from the new-game dialog's choices: they go into the world and the first level (or
// the user's own map, played as level 15) is loaded. Called by the new-game command and by the network
// game, whose host chooses for both machines.
#pragma once
#include <string>

#include "shell/game.h"
#include "shell/platform.h"

namespace ek {

// A level that cannot be read throws IoError and takes every choice back: the game that was running goes
// on as it was.
void BeginGame(Game& g, const NewGameSettings& s);
// The dialogs list the maps of the data folder and of the player's own level folder by name: the file
// that name stands for.
std::string OwnMapPath(const Game& g, const std::string& name);

} // namespace ek
