// A replay as read from its file: the header, the world at its start, and the inputs of every tick laid
// out for playing from any tick. Made by ReadReplay; played by the shell's replay player.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "replay/replay_format.h"
#include "world/world_state.h"

namespace ek {

struct ReplayTick {
    uint16_t keys = 0;          // the key bits the tick reads
    uint32_t firstEvent = 0;    // the events delivered before this tick start here ...
    uint32_t answersBefore = 0; // ... and the questions asked before it used this many answers
};

struct ReplayDigest {
    int32_t ticks = 0; // the digest of the simulation after this many ticks
    uint64_t digest = 0;
};

enum class ReplayEnding : uint8_t { Complete, Cut, Damaged };

struct ReplayFile {
    ReplayHeader header;
    std::unique_ptr<WorldState> start = std::make_unique<WorldState>();
    std::vector<ReplayTick> ticks;
    std::vector<ReplayEvent> events;   // in their order; tick t's are [ticks[t].firstEvent, EventsEnd(t))
    std::vector<uint8_t> answers;      // 1 yes, 0 no, in the order the questions came
    std::vector<ReplayDigest> digests; // ascending ticks
    size_t inputsAt = 0;               // where the inputs begin in the file
    ReplayEnding ending = ReplayEnding::Cut;
    std::string endingText; // German: why the replay ends where it ends, empty when complete

    int32_t TickCount() const { return int32_t(ticks.size()); }
    uint32_t EventsEnd(int32_t tick) const
    {
        return tick + 1 < TickCount() ? ticks[size_t(tick) + 1].firstEvent : uint32_t(events.size());
    }
};

} // namespace ek
