/*
 * Plays a replay in a loop until PlayReplayTick reports that no tick was played, then takes the
 * outcome from the playback state before stopping it.
 */
#include "replay_run.h"

#include <memory>

#include "world/world_digest.h"
#include "shell/error_guard.h"
#include "shell/replay/replay_playback.h"

namespace ek {

ReplayOutcome PlayWholeReplay(HeadlessGame& h, ReplayFile&& file,
                              const std::function<void(int32_t ticks, uint64_t digest)>& afterTick)
{
    Game& g = h.game;
    // Copied now, because file is moved into the playback on the next line.
    const std::string ending = file.endingText;
    StartReplay(g, std::move(file));
    ReplayOutcome out;
    // Undrawn but for the last tick, whose picture the runner's --png shows.
    auto undrawn = std::make_unique<UndrawnTicks>(g);
    for (;;) {
        // With 100 ticks in the file, drawing comes back at tick 99, just before the last one is
        // played.
        if (g.playback.tick + 1 >= g.playback.file.TickCount())
            undrawn.reset();
        SetHeadlessTick(h, g.playback.tick);
        // Stays false if the guarded call breaks off, so an error ends the loop.
        bool played = false;
        RunGuarded(g, [&] { played = PlayReplayTick(g); });
        if (!played)
            break;
        if (afterTick) {
            const int32_t t = g.playback.tick;
            afterTick(t, t % ReplayDigestInterval == 0 ? SimulationDigest(g.w) : 0);
        }
    }
    undrawn.reset();
    out.ticks = g.playback.tick;
    out.diverged = g.playback.diverged;
    out.text = out.diverged ? g.playback.stopText : ending;
    StopReplay(g);
    return out;
}

} // namespace ek
