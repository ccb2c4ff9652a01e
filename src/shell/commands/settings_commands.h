// The menu's commands for the player's own settings: the controls dialog, the loudness dialog and
// "Helden hinter Mauern zeigen"; and setting the loudness on the sound device, for those and for the
// settings read at start-up and the headless runner.
#pragma once
#include <cstdint>

#include "audio/volumes.h"
#include "shell/game.h"

namespace ek {

void ChooseControls(Game& g);
void ChooseVolumes(Game& g);
void ToggleHeroOutlines(Game& g);
// Percent above 100 counts as 100.
void SetVolume(Game& g, VolumeChannel channel, uint8_t percent);
void SetVolumes(Game& g, const Volumes& v);

} // namespace ek
