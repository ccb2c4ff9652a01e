// Finding the game folder at start: the game reads its sheets, levels and sounds from the working
// directory. Called by main before anything is loaded.
#pragma once
#include <QString>

namespace ek {

// When "gfx256.bmp" is not in the working directory but in game/ next to the executable (a build tree:
// build/game beside build/emberkeep), changes into that folder. Returns the folder changed to, or an
// empty string when the working directory stays.
QString EnterGameFolder(const QString& executableDir);

} // namespace ek
