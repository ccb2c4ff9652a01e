// One soak scenario: a shipped level or a generated dungeon, in a one-player, cooperative or deathmatch
// game, played for a number of ticks with random keys and cheats, every play tick run again by the sync
// check, and the world checked after every tick. Called by the ek-soak command for each scenario of its
// share.
#pragma once
#include <cstdint>
#include <string>

#include "world_invariants.h"

namespace ek {

enum class SoakMode : uint8_t { OnePlayer, Cooperative, Deathmatch };
const char* SoakModeName(SoakMode m);

struct SoakScenario {
    int level = 1;            // 1..15; ignored when ownMap or dungeonSeed is set
    std::string ownMap;       // a user map, played as level 15
    uint64_t dungeonSeed = 0; // 0: a level; else the dungeon of this seed
    SoakMode mode = SoakMode::OnePlayer;
};
std::string ScenarioLabel(const SoakScenario& s);

struct SoakResult {
    int64_t ticks = 0;
    int64_t playTicks = 0; // ticks spent in one of the two play states
    int restarts = 0;      // the game left play (death, ending) and was started again
    int errorsShown = 0;   // failures the guard reported (a level jump to a missing level, ...)
    int64_t faultTicks[WorldFaultKinds] = {};
    WorldFaultReport first[WorldFaultKinds];
    int64_t firstTick[WorldFaultKinds] = {};
    int32_t firstSyncMismatch = -1; // the first tick the sync check's twin parted from the game, -1 none
};

SoakResult RunSoakScenario(const SoakScenario& s, int64_t ticks);

} // namespace ek
