// The main window's menu as one table: each menu, submenu, item and separator in the order shown, with its
// name, caption (with its access letter), shortcut, command and check mark. The Qt menu bar is built from
// it (the names become the Qt object names), and the headless runner finds its `menu NewGame` events in it.
#pragma once
#include <array>
#include <string_view>

#include "shell/game.h"
#include "world/menu_checks.h"

namespace ek {

using MenuCommand = void (*)(Game&);
// Whether an item shows its check mark, read from the game's marks.
using MenuMark = bool (*)(const MenuChecks&);

// A Submenu opens inside the menu above it and holds the items up to its SubmenuEnd.
enum class MenuEntryKind { Menu, Item, Separator, Submenu, SubmenuEnd };

struct MenuEntry {
    MenuEntryKind kind;
    std::string_view name;     // what it is ("NewGame"), as scripts and the Qt object names name it
    std::string_view caption;  // UTF-8, '&' before the access letter
    std::string_view shortcut; // portable key text ("F2", "Ctrl+S"); empty for none
    MenuCommand command;       // nullptr for menus and separators
    MenuMark check;            // the check mark an item shows; nullptr for none
    bool radio;                // one of a row of radio choices ("Viele Details", "Wenige Details")
};

constexpr size_t MainMenuSize = 38;
extern const std::array<MenuEntry, MainMenuSize> MainMenuEntries;

// The item of that name; nullptr for a name the menu does not have (or a menu's name).
const MenuEntry* FindMenuItem(std::string_view name);

} // namespace ek
