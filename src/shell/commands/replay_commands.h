// The commands around replays: "Spiel → Wiederholung ansehen…", opening a dropped or named .ekrep, and
// the replay bar's pause, speeds, jumps, seek, "Hier weiterspielen" and end. Called by the menu table,
// the window shell (the bar, drops, the command line) and the runner's scripts.
#pragma once
#include <cstdint>
#include <string>

#include "shell/game.h"

namespace ek {

inline constexpr const char* ReplayFilter = "Wiederholungen (*.ekrep)|*.ekrep|Alle Dateien (*.*)|*.*";
inline constexpr const char* ReplayFileExtension = "ekrep";

void WatchReplay(Game& g);
// Refuses a file that cannot be played with the error box's reason; a cut or damaged one is shown up
// to its last good tick, and says so when it gets there.
void OpenReplay(Game& g, const std::string& path);
void ToggleReplayPause(Game& g);
void ChangeReplaySpeed(Game& g, int32_t steps);
void JumpInReplay(Game& g, int32_t seconds);
void SeekReplayTo(Game& g, int32_t tick);
void PlayOnFromReplay(Game& g);
// Back to the title, the game before the replay left as the replay left it.
void EndWatching(Game& g);

} // namespace ek
