// The rules every tick must leave standing, whatever the players did: objects in use on the map, targets
// that name a slot, frames the sheets can draw, mana within its range, and a world that a save game
// would load back. Checked by the soak run after every tick and by the fuzz targets.
#pragma once
#include <cstdint>
#include <string>

#include "world/world_state.h"

namespace ek {

enum class WorldFault : uint8_t { None, OffMap, BadTarget, BadFrame, BadMana, UnloadableSave };
constexpr int WorldFaultKinds = 6;
const char* WorldFaultName(WorldFault f);

struct WorldFaultReport {
    WorldFault fault = WorldFault::None;
    int slot = -1;
    std::string detail;
};

// Every fault of this tick, at most one per kind (the first slot that shows it); `found` counts them.
struct WorldCheck {
    WorldFaultReport first[WorldFaultKinds];
    int found = 0;
};

// Frames and mana come from a level's or save's own bytes: `fromFile` checks only what the game must
// keep whatever the file held (positions, targets, a loadable save).
WorldCheck CheckWorld(const WorldState& w, bool fromFile = false);

} // namespace ek
