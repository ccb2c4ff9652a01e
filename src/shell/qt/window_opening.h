// How the main window first opens: maximised (the default), full screen, or as a 640 × 480 window.
// Called by main before and after the main window is shown.
#pragma once
#include <QMainWindow>

#include "shell/game.h"
#include "shell/commands/game_options.h"

namespace ek {

// Before showing. Maximised also takes the screen's available size at once, because without a window
// manager (a bare X server) nobody else would make the window that big.
void PrepareWindowOpening(QMainWindow& window, GameOptions::Window mode);
// After showing: full screen goes through the menu command, so that F4 brings the window back.
void FinishWindowOpening(Game& g, GameOptions::Window mode);

} // namespace ek
