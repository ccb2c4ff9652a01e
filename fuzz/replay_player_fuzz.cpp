// Fuzz target: arbitrary bytes read as a .ekrep replay and, where the reader takes them, shown by the
// game: its start world taken over, played through for its snapshots, its ticks played again undrawn
// with the world checked after every tick, the last one drawn, and a seek back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz_session.h"
#include "replay/replay_reader.h"
#include "shell/error_guard.h"
#include "shell/replay/replay_playback.h"
#include "world_invariants.h"

namespace {

// The game plays a replay through once when it opens it; a few hundred ticks are depth enough.
constexpr int ReplayTicks = 200;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ek::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    ek::ReplayFile file;
    std::string error;
    if (!ek::ReadReplay(bytes, file, error))
        return 0;
    const size_t keep = 2 * ReplayTicks;
    if (file.ticks.size() > keep) {
        file.events.resize(file.ticks[keep].firstEvent);
        file.ticks.resize(keep);
    }
    auto f = std::make_unique<ek::FuzzGame>();
    ek::Game& g = f->game;
    ek::StartReplay(g, std::move(file));
    {
        const ek::UndrawnTicks undrawn(g);
        for (int tick = 0; tick < ReplayTicks; ++tick) {
            bool played = false;
            ek::RunGuarded(g, [&] { played = ek::PlayReplayTick(g); });
            if (!played)
                break;
            const ek::WorldCheck c = ek::CheckWorld(g.w, true);
            if (c.found != 0) {
                std::fprintf(stderr, "fuzz: replay tick %d breaks the world\n", tick);
                std::abort();
            }
        }
    }
    ek::RunGuarded(g, [&] { ek::PlayReplayTick(g); });
    ek::SeekReplay(g, g.playback.tick / 2);
    return 0;
}
