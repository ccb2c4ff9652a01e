// The player's own keys, the pads' buttons and the loudness, kept in the settings file beside the zoom
// and the steering (QSettings, as kept_options.h). Read by MainWindow as it starts, written by
// QtPlatform when a dialog ends with OK.
#pragma once
#include "audio/volumes.h"
#include "shell/input/key_map.h"

namespace ek {

// Each value stands alone: one that is missing, damaged or from another version of the game leaves its
// own entry as it was and the others are read all the same.
void LoadKeptControls(KeyMap& keys, Volumes& volumes);
void KeepControls(const KeyMap& keys, const Volumes& volumes);

} // namespace ek
