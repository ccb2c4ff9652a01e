#include "tick_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "render/map_renderer.h"
#include "shell/play_steps.h"
#include "shell/play_ticks.h"
#include "sim/cheats.h"
#include "sim/creature_ai.h"
#include "sim/movement.h"
#include "sim/pickups.h"
#include "sim/spells.h"
#include "sim/stairs.h"
#include "sim/tick_steps.h"
#include "world/dungeon_generator.h"
#include "world/light_map.h"
#include "world/messages.h"

namespace ek {
namespace {

constexpr int32_t Width = 1920;
constexpr int32_t Height = 1080;
constexpr int WarmTicks = 20;

// Every iteration starts from the same world, so each one does the same work and the figures compare;
// the copy back is left out of the time.
class Snapshot {
public:
    explicit Snapshot(const WorldState& w) : saved_(std::make_unique<WorldState>(w)) {}
    void Restore(WorldState& w) const { std::memcpy(&w, saved_.get(), sizeof w); }

private:
    std::unique_ptr<WorldState> saved_;
};

void DrawnTick(benchmark::State& state, const LevelChoice& level, bool twoPlayers)
{
    auto b = StartBenchGame(level, twoPlayers, Width, Height, WarmTicks);
    const Snapshot start(b->game.w);
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore(b->game.w);
        state.ResumeTiming();
        if (twoPlayers)
            TwoPlayerTick(b->game);
        else
            OnePlayerTick(b->game);
    }
    state.counters["slots"] = SlotsInUse(b->game.w);
}

void FrameFloor(benchmark::State& state, const LevelChoice& level)
{
    auto b = StartBenchGame(level, false, Width, Height, 0);
    OffscreenFrame& f = b->game.frame;
    std::vector<uint32_t> window(f.pixels.size());
    for (auto _ : state) {
        ClearFrame(f);
        std::memcpy(window.data(), f.pixels.data(), f.pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(window.data());
    }
}

void UndrawnTick(benchmark::State& state, const LevelChoice& level, bool fill)
{
    auto b = StartBenchGame(level, false, Width, Height, WarmTicks);
    if (fill)
        FillEverySlot(b->game.w);
    const Snapshot start(b->game.w);
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore(b->game.w);
        state.ResumeTiming();
        SimulateOnePlayerTick(b->game);
    }
    state.counters["slots"] = SlotsInUse(b->game.w);
}

void LightFloor(benchmark::State& state, const LevelChoice& level)
{
    auto b = StartBenchGame(level, false, Width, Height, WarmTicks);
    WorldState& w = b->game.w;
    for (auto _ : state) {
        ResetLightMap(w);
        UpdateTileLights(w);
        benchmark::DoNotOptimize(w.LightMap);
    }
}

void Dungeon(benchmark::State& state)
{
    auto w = std::make_unique<WorldState>();
    uint64_t seed = 1;
    for (auto _ : state) {
        GenerateDungeon(*w, 4, 0, seed++, Width);
        benchmark::DoNotOptimize(w->TileMap);
    }
}

} // namespace

void SimulateOnePlayerTick(Game& g)
{
    WorldState& w = g.w;
    CountDownCheatBuffer(w);
    TestStairs(g, 0, false);
    PlayerControls(w);
    PlayerWalk(w, 0);
    LowerStairsDelay(w, 0);
    WakeAroundPlayers(w, 1);
    UpdateCreatures(w);
    CountDownCooldown(w, 0);
    CollectItems(w);
    CentreView(w, 0);
    AdvancePlayFrameCounter(w);
    RelightForFrame(w, 1);
    AgeMessages(w);
}

void RegisterTickBenchmarks(const LevelChoice& level)
{
    benchmark::RegisterBenchmark(DrawnTickName, DrawnTick, level, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(FrameFloorName, FrameFloor, level)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(SimTickName, UndrawnTick, level, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(ShippedSimTickName, UndrawnTick, level, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(LightFloorName, LightFloor, level)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(DungeonName, Dungeon)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(DrawnTwoPlayerName, DrawnTick, level, true)->Unit(benchmark::kMicrosecond);
}

} // namespace ek
