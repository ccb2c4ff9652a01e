// The names the player reads for keys and pad buttons, in German as on the keyboard ("Strg",
// "Cursor hoch", "Y"): shown by the controls dialog.
#pragma once
#include <cstdint>
#include <string>

namespace ek {

// A virtual-key code's name; "Taste 123" for codes without one.
std::string KeyCaption(uint8_t key);
// A PadButton's name ("A", "Start", "Schulter links").
std::string PadButtonCaption(uint8_t button);

} // namespace ek
