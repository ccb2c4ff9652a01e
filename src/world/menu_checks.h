// The check marks of the "Optionen" menu, the game's settings. Details, sound and music start each run
// as the menu defines them; direct steering, the zoom and the heroes' outlines are kept between runs by
// the window shell. The shell shows them all in the real menu.
#pragma once
#include <cstdint>

namespace ek {

constexpr uint8_t ZoomAuto = 0; // "Automatisch"; 1 to 4 are "1×" to "4×"
constexpr uint8_t MaxZoom = 4;

struct MenuChecks {
    bool manyDetails = true;
    bool fewDetails = false;
    bool sound = true;
    bool music = true;
    bool directSteering = false;
    uint8_t zoom = ZoomAuto;
    bool heroOutlines = false; // "Helden hinter Mauern zeigen"
};

} // namespace ek
