// Where the windowed game reads and writes, set up by main before the windows are made: the data
// folder becomes the working directory; hiscores, own levels, save dialogs and settings go to the
// player's folders.
#pragma once
#include <string>

#include "shell/game.h"

namespace ek {

class QtPlatform;

// askedDataDir: the command line's --data-dir (may be empty). Says on stderr where the data comes from
// when it is not where it should be, and when an old hiscore table was taken over.
void SetUpGamePlaces(Game& g, QtPlatform& platform, const std::string& askedDataDir);

} // namespace ek
