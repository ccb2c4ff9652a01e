// The menu items by their names, as scripts name them, looked up in the main menu's table; the form's old
// component names (Neu1, Laden1, ...), which older scripts and the golden replays use, still name the same
// items. Used by the script parser (which names are known) and the runner (what a menu event calls).
#pragma once
#include <string_view>

#include "shell/game.h"

namespace ek {

using MenuHandler = void (*)(Game&);

// nullptr for a name the menu does not have.
MenuHandler FindMenuHandler(std::string_view name);

} // namespace ek
