// What the flow remembers of its music between requests: the piece open in the player and the pieces
// whose failure the player has already been told of. Part of Game; kept by shell/game_music.cpp.
#pragma once
#include <cstdint>

#include "world/counted_string.h"

namespace ek {

using PieceName = CountedString<32>;

struct MusicRecord {
    static constexpr int ReportsKept = 8;   // more than the game has pieces
    PieceName open;                         // empty: none yet, or the last one failed
    PieceName reported[ReportsKept];
    uint8_t reportedCount = 0;
};

} // namespace ek
