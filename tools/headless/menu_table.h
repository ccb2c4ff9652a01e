// The menu items by their component names, as scripts name them, looked up in the main menu's table.
// Used by the script parser (which names are known) and the runner (what a menu event calls).
#pragma once
#include <string_view>

#include "shell/game.h"

namespace ek {

using MenuHandler = void (*)(Game&);

// nullptr for a name the menu does not have.
MenuHandler FindMenuHandler(std::string_view componentName);

} // namespace ek
