// "Spiel → Netzwerkspiel...": the network dialog's choices start hosting or joining a network game.
// Called from the menu table.
#pragma once
#include "shell/game.h"

namespace ek {

// The dialog runs under the modal pause; a port or address that cannot be used goes to the error box
// as an IoError, and the game that was running goes on.
void StartNetworkGame(Game& g);

} // namespace ek
