// The hiscore table and its file "hiscore.ek": read once at start-up, results entered when a game is
// lost, reset by a cheat. Called by the window shell's hiscore store, the game ticks and cheats.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_state.h"

namespace ek {

inline constexpr const char* HiscoreFileName = "hiscore.ek";

enum class HiscoreReadResult { Read, MissingFile, ShortFile };

struct HiscoreRead {
    HiscoreReadResult result = HiscoreReadResult::Read;
    int wholeEntries = HiscoreEntries;   // entries taken from the file; the rest are the defaults
    int damagedEntries = 0;              // entries no game writes, replaced by the defaults
    int damagedNames = 0;                // player names too long for their slot, not taken
    bool longFile = false;               // more bytes than a table has; they are not kept
};

// The table from the bytes of a hiscore file. A short file keeps every entry it holds whole, the rest
// come from the default table; the two player names are taken over only from a whole file. An entry
// no game writes (a name longer than a name may be, a score above the one before) is replaced by the
// default entry of its place, and the table put best first again.
HiscoreRead DecodeHiscores(WorldState& w, const std::vector<uint8_t>& bytes);
// A missing file leaves the default table (a fresh installation has none); a file that cannot be read
// (a folder, a pipe, no permission) throws IoError and leaves the table as it was.
HiscoreRead ReadHiscores(WorldState& w, const std::string& path = HiscoreFileName);
// Written to a new file and renamed over the old one, so a failed write never loses the table.
void WriteHiscores(const WorldState& w, const std::string& path = HiscoreFileName);
void InsertHiscore(WorldState& w, int player);
void ResetHiscores(WorldState& w);

} // namespace ek
