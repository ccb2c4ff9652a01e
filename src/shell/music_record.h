// What the flow remembers of its music between requests: the piece open in the player, the pieces whose
// failure the player has already been told of, and the generator the dungeon tunes are drawn from. Part
// of Game; kept by shell/game_music.cpp.
#pragma once
#include <cstdint>

#include "world/counted_string.h"
#include "world/random.h"

namespace ek {

using PieceName = CountedString<32>;

struct MusicRecord {
    static constexpr int ReportsKept = 8; // more than the game has pieces
    PieceName open;                       // empty: none yet, or the last one failed
    PieceName reported[ReportsKept];
    uint8_t reportedCount = 0;
    // When a track ends depends on this machine's music player and its "&Musik", so the tune is never
    // drawn from the world's generator: the simulation must not depend on either.
    RandomState tunes;
};

} // namespace ek
