// Music: switching the MIDI player to a track, the keep-alive of the ticks, the menu's sound and music
// switches and the immediate click sound of the dialogs.
#pragma once
#include <string_view>

#include "audio/audio_device.h"
#include "world/menu_checks.h"
#include "world/world_state.h"

namespace ek {

void PlayMusic(WorldState& w, AudioDevice& a, const MenuChecks& c, std::string_view name);
void KeepMusicAlive(WorldState& w, AudioDevice& a, const MenuChecks& c, std::string_view name);
void Sound1Click(MenuChecks& c);
void Musik1Click(MenuChecks& c, AudioDevice& a);
void PlaySelectNow(AudioDevice& a);

} // namespace ek
