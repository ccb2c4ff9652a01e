/*
 * Measures recording and seeking with deathmatches driven by a fixed key pattern. The first user
 * of HourReplay records a long replay to a temporary file; each Watching then loads it with the
 * same list of seek targets, so the timed seeks, the play-through they are compared with and the
 * worst-seek figure cover the same positions. The recorder's own cost is measured on separate
 * short-lived files that are removed afterwards.
 */
#include "replay_benchmarks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "replay/replay_reader.h"
#include "shell/commands/menu_commands.h"
#include "shell/error_guard.h"
#include "shell/input/input.h"
#include "shell/input/window_events.h"
#include "shell/replay/replay_playback.h"
#include "shell/screens/timer_tick.h"
#include "world/random.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

// One hour at ten ticks a second.
constexpr int32_t HourOfTicks = 36000;
constexpr int32_t Player1Keys[] = {38, 37, 17, 39, 18, 40};
constexpr int32_t Player2Keys[] = {82, 68, 89, 71, 65, 70};

// Two players who never stop: a deathmatch, both walking and fighting in a fixed pattern.
std::unique_ptr<BenchGame> StartDeathmatch(const std::string& recordInto)
{
    auto b = std::make_unique<BenchGame>(320, 200);
    Game& g = b->game;
    SeedRandom(g.w.Random, 11);
    RunGuarded(g, [&] { OnWindowCreate(g); });
    NewGameSettings s;
    s.kind = NewGameSettings::Deathmatch;
    s.name1 = "Bernd";
    s.name2 = "Jana";
    b->platform.QueueNewGame(s);
    // Set before the new game starts, so that the recording covers it from its first tick.
    g.recording.path = recordInto;
    g.w.GameState = StateCredits;
    RunGuarded(g, [&] { StartNewGame(g); });
    OnCharacter(g, U' ');
    return b;
}

// Works in spans of 17 ticks: both players press at 0, player 1 lets go at 11 and player 2 at 13.
// Player 2 is two keys ahead in the list: ticks 34 to 50 give i = 2, so player 1 uses entry 2 and
// player 2 entry 4. Ticks must come one by one, or a press or release is missed.
void PressPattern(Game& g, int32_t tick)
{
    const int i = (tick / 17) % 6;
    if (tick % 17 == 0) {
        OnKeyDown(g, Player1Keys[i]);
        OnKeyDown(g, Player2Keys[(i + 2) % 6]);
    }
    if (tick % 17 == 11)
        OnKeyUp(g, Player1Keys[i]);
    if (tick % 17 == 13)
        OnKeyUp(g, Player2Keys[(i + 2) % 6]);
}

fs::path HourReplay()
{
    // Recorded once per process, on first use, and shared from then on. Callers reach it through
    // Watching, before their timing starts.
    static const fs::path path = [] {
        const fs::path p = fs::temp_directory_path() / "ek-bench-hour.ekrep";
        fs::remove(p);
        auto b = StartDeathmatch(p.string());
        {
            // Drawing is off for this block only, as the picture has no part in the replay and
            // would make the recording slow.
            const UndrawnTicks undrawn(b->game);
            for (int32_t t = 0; t < HourOfTicks + 5; ++t) {
                PressPattern(b->game, t);
                RunBenchTick(*b);
            }
        }
        // Finishes the file before anyone gets its path to read.
        EndRecording(b->game);
        return p;
    }();
    return path;
}

// A game showing the hour-long replay, its snapshots made.
struct Watching {
    std::unique_ptr<BenchGame> b = std::make_unique<BenchGame>(320, 200);
    std::vector<int32_t> targets;

    Watching()
    {
        ReplayFile file;
        std::string error;
        ReadReplayFile(HourReplay().string(), file, error);
        RunGuarded(b->game, [&] { OnWindowCreate(b->game); });
        StartReplay(b->game, std::move(file));
        // The fixed seed gives every Watching the same 50 targets. The + 1 lets the end itself be
        // chosen: 36000 ticks give targets from 0 to 36000.
        std::mt19937 random(21);
        for (int i = 0; i < 50; ++i)
            targets.push_back(int32_t(random() % uint32_t(b->game.playback.file.TickCount() + 1)));
    }
};

void Seek(benchmark::State& state)
{
    Watching w;
    size_t i = 0;
    // Each seek starts from where the last one ended, so jumps both forward and back are timed.
    for (auto _ : state)
        SeekReplay(w.b->game, w.targets[i++ % w.targets.size()]);
    state.counters["ticks"] = w.b->game.playback.file.TickCount();
}

// What a seek would cost without the snapshots: every tick from the start, undrawn.
void PlayToTarget(benchmark::State& state)
{
    Watching w;
    Game& g = w.b->game;
    size_t i = 0;
    for (auto _ : state) {
        const int32_t target = w.targets[i++ % w.targets.size()];
        state.PauseTiming();
        // The rewind is kept out of the timing; only the ticks played up to the target count.
        SeekReplay(g, 0);
        state.ResumeTiming();
        const UndrawnTicks undrawn(g);
        // Also stops when no further tick can be played, so a target at the very end cannot hang
        // the loop.
        while (g.playback.tick < target && PlayReplayTick(g)) {
        }
    }
}

// The recorder's share of a tick: the key bits taken and the tick written, a digest every 100.
void RecordTickCost(benchmark::State& state)
{
    const fs::path p = fs::temp_directory_path() / "ek-bench-record.ekrep";
    fs::remove(p);
    auto b = StartDeathmatch(p.string());
    Game& g = b->game;
    int32_t t = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PressPattern(g, t++);
        state.ResumeTiming();
        // Calls the recorder's two halves without the game's tick between them, so that only their
        // cost is timed. The key changes above still give it varying input.
        RecordTick(g);
        RecordTickDone(g);
    }
    EndRecording(g);
    fs::remove(p);
}

} // namespace

void RegisterReplayBenchmarks()
{
    // The names are those the summary looks up. The unit affects only the printed table.
    benchmark::RegisterBenchmark(SeekName, Seek)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(PlayToName, PlayToTarget)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(RecordTickName, RecordTickCost)->Unit(benchmark::kMicrosecond);
}

// Takes its own times, because Google Benchmark reports an average in which one slow seek would
// disappear.
double WorstSeekSeconds()
{
    Watching w;
    double worst = 0;
    for (const int32_t t : w.targets) {
        const auto start = std::chrono::steady_clock::now();
        SeekReplay(w.b->game, t);
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return worst;
}

uint64_t RecordedTickAllocations(int ticks)
{
    const fs::path p = fs::temp_directory_path() / "ek-bench-allocations.ekrep";
    fs::remove(p);
    auto b = StartDeathmatch(p.string());
    // The first 30 ticks run uncounted, so that start-up allocations stay out of the figure.
    for (int32_t t = 0; t < 30; ++t)
        RunBenchTick(*b);
    uint64_t allocations = 0;
    for (int32_t t = 0; t < ticks; ++t) {
        PressPattern(b->game, t);
        // Read after the keys are pressed, so only the tick and the recording done within it are
        // counted. The counter covers the whole process, including the drawing threads.
        const uint64_t before = AllocationCount();
        RunBenchTick(*b);
        allocations += AllocationCount() - before;
    }
    EndRecording(b->game);
    fs::remove(p);
    return allocations;
}

} // namespace ek
