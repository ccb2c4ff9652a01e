// Fuzz target: arbitrary bytes read as a .ekrep replay, decode only: the reader refuses them with a
// reason, or hands over ticks whose events, answers and digests all lie inside what it read, within its
// bounds. Millions of inputs a minute, beside the target that plays them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "replay/replay_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    ek::ReplayFile r;
    std::string error;
    if (!ek::ReadReplay(bytes, r, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (r.TickCount() > ek::ReplayMaxTicks || r.events.size() > size_t(ek::ReplayMaxEvents))
        std::abort();
    uint32_t events = 0;
    uint32_t answers = 0;
    for (int32_t t = 0; t < r.TickCount(); ++t) {
        const ek::ReplayTick& k = r.ticks[size_t(t)];
        if (k.firstEvent < events || r.EventsEnd(t) > r.events.size() || k.answersBefore < answers ||
            k.answersBefore > r.answers.size() || (k.keys >> ek::ReplayKeyCount) != 0)
            std::abort();
        events = k.firstEvent;
        answers = k.answersBefore;
    }
    int32_t last = 0;
    for (const ek::ReplayDigest& d : r.digests) {
        if (d.ticks <= last || d.ticks > r.TickCount())
            std::abort();
        last = d.ticks;
    }
    if ((r.ending == ek::ReplayEnding::Complete) != r.endingText.empty())
        std::abort();
    return 0;
}
