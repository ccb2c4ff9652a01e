// The main window's menu bar MainMenu1: the "&Spiel", "&Optionen" and "&Hilfe" menus with their access
// letters, shortcut keys and check marks, each item running its command inside the error guard.
// Built once by MainWindow.
#pragma once
#include <QAction>
#include <QMenuBar>

#include "shell/game.h"
#include "world/menu_checks.h"

namespace ek {

// The four items with check marks, kept so the marks can follow the game's MenuChecks.
struct CheckedItems {
    QAction* VieleDetails1 = nullptr;
    QAction* WenigeDetails1 = nullptr;
    QAction* Sound1 = nullptr;
    QAction* Musik1 = nullptr;
};

CheckedItems BuildMainMenu(Game& g, QMenuBar* bar);
void ShowChecks(const CheckedItems& items, const MenuChecks& checks);

} // namespace ek
