// The own levels a player can choose: the .map files of the data folder, then those of his own level
// folder that the data folder does not have. Read by the new-game and the network dialogs.
#pragma once
#include <QStringList>

#include "shell/game.h"

namespace ek {

// Names only, each once; the data folder's own come first and win (see OwnMapPath).
QStringList ListLevelMaps(const Game& g);

} // namespace ek
