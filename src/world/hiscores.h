// The hiscore table and its file "hiscore.ek": read at start-up, results entered when a game is lost,
// reset by a cheat. Called by the shell's hiscore store (shell/files/hiscore_store.h, which reads the file
// and writes it after every result and at close), the game-over rule and the cheats.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_state.h"

namespace ek {

// The file's name; where it lives (the player's data folder) is the hiscore store's to say.
inline constexpr const char* HiscoreFileName = "hiscore.ek";

enum class HiscoreReadResult { Read, MissingFile, ShortFile };

struct HiscoreRead {
    HiscoreReadResult result = HiscoreReadResult::Read;
    int wholeEntries = HiscoreEntries; // entries taken from the file; the rest are the defaults
    int damagedEntries = 0;            // entries no game writes, replaced by the defaults
    int damagedNames = 0;              // player names too long for their slot, not taken
    bool longFile = false;             // more bytes than a table has; they are not kept
};

// The table from the bytes of a hiscore file. A short file keeps every entry it holds whole, the rest
// come from the default table; the two player names are taken over only from a whole file. An entry
// no game writes (a name longer than a name may be, a score above the one before) is replaced by the
// default entry of its place, and the table put best first again.
HiscoreRead DecodeHiscores(WorldState& w, const std::vector<uint8_t>& bytes);
// A missing file leaves the default table (a fresh installation has none); a file that cannot be read
// (a folder, a pipe, no permission) throws IoError and leaves the table as it was.
HiscoreRead ReadHiscores(WorldState& w, const std::string& path);
// The two players' names and the table, written to a new file and renamed over the old one, so a failed
// write never loses the table.
void WriteHiscores(const WorldState& w, const std::string& path);
// The player's score, name and level enter the ten shown entries before the first score it beats; the
// entries below move down, the last into the eleventh slot. A score that beats none enters nothing.
void InsertHiscore(WorldState& w, int player);
// The default table: three names, scores falling from 1133 by 103, levels drawn at random (so it moves
// the random generator).
void ResetHiscores(WorldState& w);

} // namespace ek
