#include "tick_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "render/map_renderer.h"
#include "shell/screens/play_ticks.h"
#include "sim/play_tick.h"
#include "world/dungeon_generator.h"
#include "world/light_map.h"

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

// The rules of a tick alone: no frame, no question answered, no results stored.
class UndrawnHost : public PlayTickHost {
public:
    bool ClimbsStairs(int) override { return false; }
    void EnterLevel(int, bool) override {}
    void ShowFrame() override {}
    void StoreResults() override {}
};

void DrawnTick(benchmark::State& state, const LevelChoice& level, bool twoPlayers, FrameSize size)
{
    auto b = StartBenchGame(level, twoPlayers, size.width, size.height, WarmTicks);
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

// The drawing parts of the tick alone, to see where a drawn tick's time beyond its floor goes.
void ClearOnly(benchmark::State& state, const LevelChoice& level, FrameSize size)
{
    auto b = StartBenchGame(level, false, size.width, size.height, 0);
    for (auto _ : state) {
        ClearFrame(b->game.frame);
        benchmark::DoNotOptimize(b->game.frame.pixels.data());
    }
}

void RenderMapOnly(benchmark::State& state, const LevelChoice& level, FrameSize size)
{
    auto b = StartBenchGame(level, false, size.width, size.height, WarmTicks);
    Game& g = b->game;
    g.w.ViewWidth = size.width;
    g.w.FollowedSlot = 0;
    CentreView(g.w, 0);
    for (auto _ : state) {
        RenderMap(g.w, g.frame, g.sheets, g.checks.manyDetails);
        benchmark::DoNotOptimize(g.frame.pixels.data());
    }
    state.counters["threads"] = g.frame.crew ? g.frame.crew->Threads() : 1;
}

// What the memory allows for one frame: the C library clears it and copies it out once, as every drawn
// tick must at the least. Nothing of our own is timed here, so no build setting of ours moves the floor.
void FrameFloor(benchmark::State& state, FrameSize size)
{
    const size_t bytes = size_t(size.width) * size_t(size.height) * sizeof(uint32_t);
    std::vector<uint32_t> frame(bytes / sizeof(uint32_t), 1), window(bytes / sizeof(uint32_t), 1);
    for (auto _ : state) {
        std::memset(frame.data(), 0, bytes);
        benchmark::DoNotOptimize(frame.data());
        std::memcpy(window.data(), frame.data(), bytes);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}

void UndrawnTick(benchmark::State& state, const LevelChoice& level, bool fill)
{
    auto b = StartBenchGame(level, false, Width, Height, WarmTicks);
    if (fill)
        FillEverySlot(b->game.w);
    const Snapshot start(b->game.w);
    UndrawnHost host;
    for (auto _ : state) {
        state.PauseTiming();
        start.Restore(b->game.w);
        state.ResumeTiming();
        RunPlayTick(b->game.w, 1, host);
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

std::string SizedName(const char* prefix, const FrameSize& size)
{
    return std::string(prefix) + std::to_string(size.width) + "x" + std::to_string(size.height);
}

void RegisterTickBenchmarks(const LevelChoice& level)
{
    // Each tick right beside its floor, so that both see the machine in the same state.
    for (const FrameSize& size : DrawnSizes) {
        benchmark::RegisterBenchmark(SizedName(FrameFloorPrefix, size).c_str(), FrameFloor, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(SizedName(DrawnTickPrefix, size).c_str(), DrawnTick, level, false, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(SizedName(DrawnTwoPlayerPrefix, size).c_str(), DrawnTick, level, true, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(SizedName("Part/ClearFrame/", size).c_str(), ClearOnly, level, size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(SizedName("Part/RenderMap/", size).c_str(), RenderMapOnly, level, size)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(SimTickName, UndrawnTick, level, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(ShippedSimTickName, UndrawnTick, level, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(LightFloorName, LightFloor, level)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(DungeonName, Dungeon)->Unit(benchmark::kMicrosecond);
}

} // namespace ek
