// Translates the file dialogs' filters and default extensions from the game's "Text (*.x)|*.x|..." form
// into Qt's "Text (*.x);;..." form. Used by QtPlatform before it opens a file dialog.
#pragma once
#include <QString>
#include <string_view>

namespace ek {

// Pairs of description and pattern; "*.*" means every file, as the players expect.
QString QtFileFilter(std::string_view gameFilter);
// "*.sav", ".sav" or "sav" give "sav"; "*.*" and "" give no suffix.
QString DefaultSuffix(std::string_view defaultExt);

} // namespace ek
