// The check marks of the "Optionen" menu, the game's only settings. They start each run as the menu
// defines them and are never stored; the shell shows them in the real menu.
#pragma once

namespace ek {

struct MenuChecks {
    bool manyDetails = true;
    bool fewDetails = false;
    bool sound = true;
    bool music = true;
};

} // namespace ek
