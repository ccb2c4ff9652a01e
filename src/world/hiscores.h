// The hiscore table and its file "hiscore.ek": read once at start-up, written once at close, results
// entered when a game is lost, reset by a cheat. Called by the window shell, the game ticks and cheats.
#pragma once
#include <string>

#include "world/world_state.h"

namespace ek {

inline constexpr const char* HiscoreFileName = "hiscore.ek";

enum class HiscoreReadResult { Read, MissingFile, ShortFile };

// A missing or short file leaves the default table (a fresh installation has none) and the game goes on;
// other read errors throw IoError. The two player names are taken over only from a whole file.
HiscoreReadResult ReadHiscores(WorldState& w, const std::string& path = HiscoreFileName);
// Written to a temporary file and renamed over the old one, so a failed write never loses the table.
void WriteHiscores(const WorldState& w, const std::string& path = HiscoreFileName);
void InsertHiscore(WorldState& w, int player);
void ResetHiscores(WorldState& w);

} // namespace ek
