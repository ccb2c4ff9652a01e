// The files in the player's replay folder: a new replay's name from its date, level and players, and
// the pruning that keeps the newest ones. A replay whose name ends in ".keep.ekrep" is the player's to
// keep and is never removed. Used by the recorder.
#pragma once
#include <cstdint>
#include <string>

#include "replay/replay_format.h"

namespace ek {

inline constexpr int KeptReplays = 50;
inline constexpr const char* KeepMark = ".keep";

// "2026-12-18_22-31-05_Ebene-3_Anna-Bert.ekrep" in `folder`, with "-2", "-3" … where that name is taken.
std::string NewReplayPath(const std::string& folder, const ReplayHeader& h);
// Removes the oldest unmarked replays beyond the newest `keep` ones; `spare` (being written) stays.
void PruneReplays(const std::string& folder, int keep, const std::string& spare);
// The recording after the first of a run: FILE.ekrep, then FILE-2.ekrep, FILE-3.ekrep …
std::string NumberedReplayPath(const std::string& path, int32_t number);

} // namespace ek
