// Playing a whole replay on a headless game, as fast as it goes: used by the runner's --play-replay,
// the replay tests and the benchmarks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "replay/replay_file.h"
#include "shell/headless/headless_game.h"

namespace ek {

struct ReplayOutcome {
    int32_t ticks = 0;     // ticks played
    bool diverged = false; // a stored digest differed
    std::string text;      // German: why it stopped where it did; empty when it played to its end
};

// afterTick sees the number of ticks played and, after every ReplayDigestInterval of them, the replay
// digest of the world (0 in between).
ReplayOutcome PlayWholeReplay(HeadlessGame& h, ReplayFile&& file,
                              const std::function<void(int32_t ticks, uint64_t digest)>& afterTick = {});

} // namespace ek
