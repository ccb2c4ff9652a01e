// Reading a .ekrep file, which is untrusted: bounded in size, ticks and events, refused with a plain
// German reason when its header is wrong or of another version, and played up to its last good tick
// when its inputs are cut or damaged. Used by the game, the runner, the tests and the fuzzer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay_file.h"

namespace ek {

// False with `error` when the replay cannot be played at all; otherwise `out` holds every good tick
// and its ending says whether and why it stops early.
bool ReadReplay(const std::vector<uint8_t>& bytes, ReplayFile& out, std::string& error);
// The file at path, at most ReplayMaxFileBytes of it. Throws IoError when it cannot be read.
bool ReadReplayFile(const std::string& path, ReplayFile& out, std::string& error);

} // namespace ek
