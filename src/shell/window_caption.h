// The main window's caption, kept by the game so that leaving full screen gives back the one the window
// showed (the level's name in play). Used by the level loader, the window's creation and the full-screen
// command.
#pragma once
#include <string_view>

#include "shell/game.h"

namespace ek {

// Shown at once outside full screen; in full screen the window has no caption until it is left.
void ShowCaption(Game& g, std::string_view utf8);
void EnterFullScreen(Game& g);
void LeaveFullScreen(Game& g);

} // namespace ek
