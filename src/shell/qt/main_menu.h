// The main window's menu bar, built from the game's menu table: the "&Spiel", "&Optionen" (with its
// "Vergrößerung" submenu) and "&Hilfe" menus with their access letters, shortcut keys and check marks,
// each item running its command inside the error guard. Built once by MainWindow.
#pragma once
#include <QAction>
#include <QMenuBar>
#include <array>
#include <string_view>

#include "shell/game.h"
#include "shell/commands/menu_items.h"
#include "world/menu_checks.h"

namespace ek {

// The menu's actions by their place in the table (nullptr for menus and separators), kept so the
// marks can follow the game's MenuChecks.
struct CheckedItems {
    std::array<QAction*, MainMenuEntries.size()> actions{};
    // The item of that name ("Sound"); nullptr for none.
    QAction* Item(std::string_view name) const;
};

CheckedItems BuildMainMenu(Game& g, QMenuBar* bar);
void ShowChecks(const CheckedItems& items, const MenuChecks& checks);

} // namespace ek
