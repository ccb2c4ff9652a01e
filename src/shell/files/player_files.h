// Where the game keeps what it writes: the hiscore table and the player's own levels. main and the
// headless runner fill it in from the user's folders; left as it is, everything stays in the working
// directory, which is what the tests and the replays want.
#pragma once
#include <string>

#include "world/hiscores.h"

namespace ek {

struct PlayerFiles {
    std::string hiscoreFile = HiscoreFileName;
    // A second place for "Eigenes Level" maps besides the data folder; empty: only the data folder.
    std::string ownLevelFolder;
    // Where recordings and the network game's desync reports go; empty: the working directory.
    std::string replayFolder;
};

} // namespace ek
