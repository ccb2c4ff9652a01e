// ek_bench: the game's timed figures beside their floors, heap allocations per tick, and the start-up to
// the first frame beside a program that links the same libraries and opens the same window and sound; a summary table with each ratio and its goal at the end.
// Runs in the game folder (compiled in, or --game-dir); Google Benchmark's own flags pass through.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "allocation_check.h"
#include "render/drawing_crew.h"
#include "bench_game.h"
#include "network_benchmarks.h"
#include "startup_time.h"
#include "summary_table.h"
#include "replay_benchmarks.h"
#include "tick_benchmarks.h"
#include "zoom_benchmarks.h"

namespace {

// The defaults measure everything; TakeOptions overrides single fields from the command line. The
// game folder is fixed at build time unless a flag names another.
struct BenchOptions {
    std::string gameDir = EK_GAME_DIR;
    bool startup = true;
    int allocationTicks = 300;
    int startupRuns = 5;
};

// Takes our own flags out of argv and leaves Google Benchmark's.
BenchOptions TakeOptions(int& argc, char** argv)
{
    BenchOptions o;
    // argv is compacted in place: slot 0 keeps the program name, and kept never passes i, so no
    // unread argument is overwritten. With "ek_bench --no-startup --benchmark_filter=x" the filter
    // moves to slot 1 and argc drops from 3 to 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // rfind with position 0 tests for a prefix only. The offsets 11, 15 and 19 below are the
        // lengths of the flags including the equals sign, and have to change along with their
        // spelling.
        if (a.rfind("--game-dir=", 0) == 0)
            o.gameDir = a.substr(11);
        else if (a == "--no-startup")
            o.startup = false;
        else if (a.rfind("--startup-runs=", 0) == 0)
            o.startupRuns = std::atoi(a.c_str() + 15);
        else if (a.rfind("--allocation-ticks=", 0) == 0)
            o.allocationTicks = std::atoi(a.c_str() + 19);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return o;
}

// Fills in the columns known before measuring. The caller adds the measured value and, where there
// is one, the floor's value, or clears known when there is no figure.
ek::SummaryRow Row(const std::string& what, const std::string& floor, double goal)
{
    ek::SummaryRow row;
    row.what = what;
    row.floor = floor;
    row.goal = goal;
    return row;
}

// Prints as the console reporter does and keeps each benchmark's time per iteration for the summary.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that output sent to a file or pipe has no escape codes in it.
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keeps plain runs only; means and medians over repetitions are a different run type, and
        // failed or empty runs have no usable time. The accumulated wall time is in seconds
        // whatever unit a benchmark prints in, so 2 s over 500 iterations is stored as 0.004. With
        // repetitions the last one stays.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    // Keyed by the full reported name, which the summary's lookups must match exactly.
    std::map<std::string, double> seconds;
};

// Both names must have been run, since a figure without its floor gives no ratio. A command-line
// filter can drop either one, and the row then says so instead of showing a zero.
ek::SummaryRow Ratio(const CollectingReporter& rep, const std::string& what, const std::string& name,
                     const std::string& floor, const std::string& floorName, double goal)
{
    ek::SummaryRow row = Row(what, floor, goal);
    const auto m = rep.seconds.find(name);
    const auto f = rep.seconds.find(floorName);
    if (m == rep.seconds.end() || f == rep.seconds.end()) {
        row.known = false;
        row.note = "not run (filtered out)";
        return row;
    }
    row.measured = m->second;
    row.floorValue = f->second;
    return row;
}

// A figure against the 100 ms the tick has.
ek::SummaryRow OfOneTick(const CollectingReporter& rep, const std::string& what, const char* name, double goal)
{
    ek::SummaryRow row = Row(what, "one tick (100 ms)", goal);
    const auto m = rep.seconds.find(name);
    if (m == rep.seconds.end()) {
        row.known = false;
        row.note = "not run (filtered out)";
        return row;
    }
    row.measured = m->second;
    // Seconds, like the collected times. A goal of 0.2 against this floor therefore means 20 ms.
    row.floorValue = 0.1;
    return row;
}

ek::SummaryRow Allocations(const ek::LevelChoice& level, const std::string& what, bool twoPlayers, bool playing,
                           int ticks)
{
    // Starts a fresh game of its own, so the rows do not influence each other through the game's
    // state.
    const ek::AllocationFigure a = ek::CountTickAllocations(level, twoPlayers, playing, ticks);
    ek::SummaryRow row = Row(what, "allocations per tick", 0);
    row.measured = a.ticks > 0 ? double(a.allocations) / a.ticks : 0;
    // The raw total stands beside the average, because 3 allocations in 300 ticks would show as
    // only 0.01 per tick.
    row.note = std::to_string(a.allocations) + " in " + std::to_string(a.ticks) + " ticks";
    const uint8_t wanted = twoPlayers ? ek::StatePlayingTwo : ek::StatePlaying;
    // A run that dropped out of play counted ticks of some other state, so the note warns that the
    // average is not about playing.
    if (a.endState != wanted)
        row.note += ", left play (state " + std::to_string(a.endState) + ")";
    return row;
}

ek::SummaryRow Startup(const BenchOptions& o)
{
    ek::SummaryRow row =
        Row("first frame: emberkeep (offscreen)", "ek_bench_window: same libraries, window, sound", 1.3);
    const ek::StartupFigure game = ek::TimeToFirstFrame(EK_GAME_EXE, o.gameDir, o.startupRuns, 10.0);
    const ek::StartupFigure floor = ek::TimeToFirstFrame(EK_WINDOW_EXE, o.gameDir, o.startupRuns, 10.0);
    // Either program failing leaves nothing to compare. If both failed, only the game's problem is
    // named.
    if (!game.measured || !floor.measured) {
        row.known = false;
        row.note = !game.measured ? "emberkeep: " + game.problem : "ek_bench_window: " + floor.problem;
        return row;
    }
    row.measured = game.medianSeconds;
    row.floorValue = floor.medianSeconds;
    row.note = "median of " + std::to_string(game.runs);
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    // Our flags are taken out first, so that neither Qt nor Google Benchmark gets to see them.
    const BenchOptions o = TakeOptions(argc, argv);
    // Done before any level is looked for, because the level files are opened by relative path.
    if (chdir(o.gameDir.c_str()) != 0) {
        std::fprintf(stderr, "ek_bench: cannot enter the game folder %s\n", o.gameDir.c_str());
        return 2;
    }
    // The final 0 keeps a platform already set in the environment. It has to be set before the
    // application object is made, which is when Qt picks its platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const ek::LevelChoice level = ek::BusiestLevel();
    if (level.objects == 0) {
        std::fprintf(stderr, "ek_bench: no level files in %s\n", o.gameDir.c_str());
        return 2;
    }
    std::printf("busiest shipped level: %s (%d objects in use)\n", level.path.c_str(), level.objects);
    // Registering only lists the benchmarks; they run in RunSpecifiedBenchmarks, which hands their
    // times to the reporter. The rows below can be built only after that.
    ek::RegisterTickBenchmarks(level);
    ek::RegisterZoomBenchmarks(level);
    ek::RegisterReplayBenchmarks();
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<ek::SummaryRow> rows;
    // The names are put together from the shared prefixes and sizes, so that the lookups match
    // what was registered.
    for (const ek::FrameSize& size : ek::DrawnSizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::string floorName = ek::SizedName(ek::FrameFloorPrefix, size);
        const std::string floor = "memset + memcpy of the frame, " + at;
        rows.push_back(Ratio(reporter, "OnePlayerTick, drawn, " + at, ek::SizedName(ek::DrawnTickPrefix, size), floor,
                             floorName, 1.5));
        rows.push_back(Ratio(reporter, "TwoPlayerTick, drawn, " + at, ek::SizedName(ek::DrawnTwoPlayerPrefix, size),
                             floor, floorName, 1.5));
    }
    rows.push_back(Ratio(reporter, "tick undrawn, all 99 slots in use", ek::SimTickName,
                         "ResetLightMap + UpdateTileLights", ek::LightFloorName, 3.0));
    rows.push_back(Ratio(reporter, "GenerateDungeon(4, 0)", ek::DungeonName, "ResetLightMap + UpdateTileLights",
                         ek::LightFloorName, 10.0));
    rows.push_back(Ratio(reporter, "enlarged copy x2 into 3840x2160", ek::Enlarge2Name, "plain copy of 3840x2160",
                         ek::PlainCopyName, 1.3));
    rows.push_back(Ratio(reporter, "enlarged copy x4 into 3840x2160", ek::Enlarge4Name, "plain copy of 3840x2160",
                         ek::PlainCopyName, 1.3));
    rows.push_back(OfOneTick(reporter, "TwoPlayerTick, drawn, 3840x2160, zoom auto", ek::DrawnTwoPlayer4kName, 0.2));
    // The allocation rows are measured here and not by Google Benchmark, so its filter does not
    // skip them.
    rows.push_back(Allocations(level, "allocations/tick, one player, idle", false, false, o.allocationTicks));
    rows.push_back(Allocations(level, "allocations/tick, one player, playing", false, true, o.allocationTicks));
    rows.push_back(Allocations(level, "allocations/tick, two players, playing", true, true, o.allocationTicks));
    rows.push_back(Ratio(reporter, "seek to any tick of a 36000-tick replay", ek::SeekName,
                         "playing to it undrawn from the start", ek::PlayToName, 0.2));
    // The limit is the floor and the goal is 1.0, so a slowest seek of 0.15 s gives a ratio of
    // 0.75 and meets it.
    ek::SummaryRow worst = Row("slowest of 50 seeks in a 36000-tick replay", "0.2 s", 1.0);
    worst.measured = ek::WorstSeekSeconds();
    worst.floorValue = 0.2;
    rows.push_back(worst);
    rows.push_back(
        Ratio(reporter, "recording one tick", ek::RecordTickName, "the tick undrawn", ek::ShippedSimTickName, 0.1));
    ek::SummaryRow recorded = Row("allocations/tick, two players, recorded", "allocations per tick", 0);
    recorded.measured = double(ek::RecordedTickAllocations(o.allocationTicks)) / o.allocationTicks;
    rows.push_back(recorded);
    if (o.startup)
        rows.push_back(Startup(o));
    // Measured last, over 300 agreed ticks. This may add a single row with the reason when no
    // network game could be played.
    for (const ek::SummaryRow& r : ek::MeasureNetworkPlay(300))
        rows.push_back(r);
    // The figures and their floors come from this one build; Google Benchmark's own warning about a
    // debug build speaks of its library, not of ours.
    std::printf("\nbuild type: %s; drawing threads: %d (the ticks' crew; the floors run on one thread)\n",
                EK_BUILD_TYPE[0] != '\0' ? EK_BUILD_TYPE : "none (no optimisation flags)",
                ek::DrawingThreadsForThisMachine());
    const int missed = ek::PrintSummary(rows);
    // Missed goals are reported but do not change the exit status; 2 is returned only when the
    // game folder or its levels cannot be found.
    std::printf("%d goal(s) missed\n", missed);
    return 0;
}
