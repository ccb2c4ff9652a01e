// The digest a replay stores every 100 ticks and checks while it plays: the world without what belongs
// to one machine's screen (the view, the scroll positions, the followed slot, the hiscore table read
// from this machine's file, the music device's and the about window's progress). Used by the recorder and the player.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// `scratch` is the caller's room for the copy, so that a tick allocates nothing.
uint64_t ReplayDigestOf(const WorldState& w, WorldState& scratch);

} // namespace ek
