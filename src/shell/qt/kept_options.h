// The options kept between runs in the player's settings (QSettings, which SetUpGamePlaces points at
// $XDG_CONFIG_HOME/emberkeep): direct steering, the zoom and "Helden hinter Mauern zeigen". Read by
// MainWindow before it builds the menu, written by QtPlatform whenever the menu's marks are shown.
#pragma once
#include "world/menu_checks.h"

namespace ek {

// A value the file does not know leaves the option as the menu defines it.
void LoadKeptOptions(MenuChecks& checks);
void KeepOptions(const MenuChecks& checks);

} // namespace ek
