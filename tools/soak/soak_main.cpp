// ek-soak: every shipped level in the three kinds of game and a hundred generated dungeons, each played
// for ten thousand ticks with random keys and cheats, every play tick run again by the sync check and
// the world checked after every tick. Scenarios are shared among forked workers; the parent adds up. No
// frame shows text, so no toolkit is linked.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "soak_run.h"

namespace {

struct SoakOptions {
    int64_t ticks = 10000;
    int dungeons = 100;
    int jobs = 8;
    std::string gameDir = EK_GAME_DIR;
};

bool ParseOptions(int argc, char** argv, SoakOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--ticks" && v)
            o.ticks = std::atoll(v);
        else if (a == "--dungeons" && v)
            o.dungeons = std::atoi(v);
        else if (a == "--jobs" && v)
            o.jobs = std::atoi(v);
        else if (a == "--game-dir" && v)
            o.gameDir = v;
        else {
            std::fprintf(stderr, "Aufruf: ek-soak [--ticks N] [--dungeons N] [--jobs N] [--game-dir ORDNER]\n");
            return false;
        }
        ++i;
    }
    // RunWorker steps through the scenarios by jobs; a step of 0 would never move on, and main
    // would start no worker.
    o.jobs = o.jobs < 1 ? 1 : o.jobs;
    return true;
}

// Levels 1..15 and the user map in all three kinds of game; dungeon seed s plays kind s mod 3.
std::vector<ek::SoakScenario> AllScenarios(const SoakOptions& o)
{
    std::vector<ek::SoakScenario> all;
    const ek::SoakMode modes[] = {ek::SoakMode::OnePlayer, ek::SoakMode::Cooperative, ek::SoakMode::Deathmatch};
    // With 15 levels this loop gives 3 x 16 = 48 scenarios, and the default 100 dungeons make it
    // 148. Seed 1 plays cooperative, seed 2 deathmatch, seed 3 one-player.
    for (ek::SoakMode m : modes) {
        for (int level = 1; level <= ek::LevelCount; ++level)
            all.push_back({level, {}, 0, m});
        all.push_back({ek::LevelCount, "Rivaver.map", 0, m});
    }
    for (int seed = 1; seed <= o.dungeons; ++seed)
        all.push_back({1, {}, uint64_t(seed), modes[seed % 3]});
    return all;
}

// One line per scenario, then one per fault kind it showed and one if its ticks went out of sync: parsed
// back by the parent.
void ReportScenario(FILE* out, const ek::SoakScenario& s, const ek::SoakResult& r)
{
    const std::string label = ek::ScenarioLabel(s);
    // The number order here is the one ReadWorker scans: ticks, play ticks, restarts, errors, then
    // the faults from kind 1 on. The label is read back with %s, so it must hold no blank.
    std::fprintf(out, "R %s %lld %lld %d %d", label.c_str(), (long long)r.ticks, (long long)r.playTicks, r.restarts,
                 r.errorsShown);
    for (int k = 1; k < ek::WorldFaultKinds; ++k)
        std::fprintf(out, " %lld", (long long)r.faultTicks[k]);
    std::fprintf(out, "\n");
    for (int k = 1; k < ek::WorldFaultKinds; ++k)
        if (r.faultTicks[k] > 0)
            std::fprintf(out, "F %s: %s at tick %lld, slot %d: %s\n", label.c_str(),
                         ek::WorldFaultName(ek::WorldFault(k)), (long long)r.firstTick[k], r.first[k].slot,
                         r.first[k].detail.c_str());
    if (r.firstSyncMismatch >= 0)
        std::fprintf(out, "S %s: the sync check's twin parted from the game at tick %d\n", label.c_str(),
                     r.firstSyncMismatch);
    // Flushed per scenario, so that a worker that crashes later has still delivered the lines of
    // those it finished.
    std::fflush(out);
}

// Plays every jobs-th scenario from job on: with 8 workers, job 3 takes 3, 11, 19 and so on. No
// two workers share one and none is left out, without any talk between them. Closing the stream
// ends the parent's reading.
int RunWorker(const std::vector<ek::SoakScenario>& all, const SoakOptions& o, int job, int fd)
{
    FILE* out = fdopen(fd, "w");
    for (size_t i = size_t(job); i < all.size(); i += size_t(o.jobs))
        ReportScenario(out, all[i], ek::RunSoakScenario(all[i], o.ticks));
    std::fclose(out);
    return 0;
}

struct Totals {
    long long ticks = 0, playTicks = 0, restarts = 0, errorsShown = 0, scenarios = 0, outOfSync = 0;
    long long faults[ek::WorldFaultKinds] = {};
    std::vector<std::string> firstFaults;
};

void ReadWorker(int fd, Totals& t)
{
    FILE* in = fdopen(fd, "r");
    char line[2048];
    while (std::fgets(line, sizeof line, in)) {
        if (line[0] == 'F' || line[0] == 'S') {
            t.outOfSync += line[0] == 'S';
            // Kept without its two-character mark but with its newline, which main's printout
            // relies on.
            t.firstFaults.push_back(line + 2);
            continue;
        }
        char label[256];
        long long v[4 + ek::WorldFaultKinds] = {};
        if (std::sscanf(line, "R %255s %lld %lld %lld %lld %lld %lld %lld %lld %lld", label, &v[0], &v[1], &v[2], &v[3],
                        &v[4], &v[5], &v[6], &v[7], &v[8]) < 5)
            continue;
        ++t.scenarios;
        t.ticks += v[0];
        t.playTicks += v[1];
        t.restarts += v[2];
        t.errorsShown += v[3];
        // Fault kind 0 is none and is never sent, so v[4] belongs to kind 1 and v[3 + k] to kind
        // k.
        for (int k = 1; k < ek::WorldFaultKinds; ++k)
            t.faults[k] += v[3 + k];
    }
    std::fclose(in);
}

} // namespace

int main(int argc, char** argv)
{
    SoakOptions o;
    if (!ParseOptions(argc, argv, o))
        return 2;
    // Entered before the forks, so each worker inherits it as its current folder.
    if (chdir(o.gameDir.c_str()) != 0) {
        std::fprintf(stderr, "ek-soak: der Spielordner %s kann nicht betreten werden\n", o.gameDir.c_str());
        return 2;
    }
    const std::vector<ek::SoakScenario> all = AllScenarios(o);
    std::fprintf(stderr, "ek-soak: %zu Szenarien zu je %lld Ticks auf %d Arbeitern\n", all.size(), (long long)o.ticks,
                 o.jobs);

    std::vector<pid_t> pids;
    std::vector<int> fds;
    for (int job = 0; job < o.jobs; ++job) {
        int p[2];
        if (pipe(p) != 0)
            return 2;
        const pid_t pid = fork();
        // The child leaves through _exit, so it neither flushes stdio buffers copied from the
        // parent nor runs the parent's exit handlers.
        if (pid == 0) {
            close(p[0]);
            _exit(RunWorker(all, o, job, p[1]));
        }
        // The parent must drop its write end: while that stays open, ReadWorker would never see
        // the end of the pipe, and workers forked later would inherit it.
        close(p[1]);
        pids.push_back(pid);
        fds.push_back(p[0]);
    }
    Totals t;
    // All pipes are drained before any waitpid. A worker blocked on a full pipe cannot exit, so
    // waiting first could hang both sides. Workers whose turn comes later merely pause until they
    // are read.
    for (int fd : fds)
        ReadWorker(fd, t);
    int crashed = 0;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++crashed;
            std::fprintf(stderr, "ek-soak: ein Arbeiter endete unerwartet (Status %d)\n", status);
        }
    }

    std::printf("soak: %lld scenarios, %lld ticks (%lld in play), %lld restarts, %lld errors shown\n", t.scenarios,
                t.ticks, t.playTicks, t.restarts, t.errorsShown);
    long long faults = 0;
    for (int k = 1; k < ek::WorldFaultKinds; ++k) {
        std::printf("  %-22s %lld ticks\n", ek::WorldFaultName(ek::WorldFault(k)), t.faults[k]);
        faults += t.faults[k];
    }
    std::printf("  %-22s %lld scenarios\n", "out of sync", t.outOfSync);
    faults += t.outOfSync;
    for (const std::string& f : t.firstFaults)
        std::printf("  first: %s", f.c_str());
    // Catches scenarios whose line never came, such as those a crashed worker had still to play.
    const bool complete = t.scenarios == (long long)all.size();
    if (!complete)
        std::printf("  only %lld of %zu scenarios reported\n", t.scenarios, all.size());
    // Restarts and errors shown are only printed; a fault, a scenario out of sync, a failed worker
    // or a missing scenario makes the status 1.
    return (faults == 0 && crashed == 0 && complete) ? 0 : 1;
}
