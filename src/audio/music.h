// Music: switching the MIDI player to a track, the keep-alive of the ticks, the menu's sound and music
// switches and the immediate click sound of the dialogs. Called by the flow, the ticks and the menu.
#pragma once
#include <string_view>

#include "audio/audio_device.h"
#include "world/menu_checks.h"
#include "world/world_state.h"

namespace ek {

// Longest time either wait of SwitchMusicTrack stays with a device that reports "not ready".
constexpr int MusicWaitLimitMs = 2000;

// Switches the MIDI player from the current track to "sound/" + name. Does nothing while "&Musik" is
// unchecked. A file that cannot be opened throws IoError and leaves MusicSwitching at 1, so the
// keep-alive stops retrying. The game asks for music through the flow's PlayMusic (shell/game_music.h).
void SwitchMusicTrack(WorldState& w, AudioDevice& a, const MenuChecks& c, std::string_view name);
// A track has ended, no switch is under way and "&Musik" is on: the keep-alive of the ticks
// (shell/game_music.h) starts the next one.
bool MusicHasEnded(const WorldState& w, AudioDevice& a, const MenuChecks& c);
// Menu "&Sound": effects on or off; pending effects are simply not played while off.
void ToggleSound(MenuChecks& c);
// Menu "&Musik": off stops the player at once, on resumes the file that is open.
void ToggleMusic(MenuChecks& c, AudioDevice& a);
// The dialogs' click, played at once, past the queue and whatever "&Sound" says.
void PlaySelectNow(AudioDevice& a);

} // namespace ek
