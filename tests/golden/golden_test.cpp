// Golden replays: each recorded run is played again in-process through the headless runner, and the
// simulation's digest after every timer event must match the recording. A difference is a changed game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "digest_file.h"
#include "golden/replays.h"
#include "headless_runner.h"
#include "replay_folder.h"
#include "world/world_digest.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

class GoldenReplay : public testing::TestWithParam<Replay> {
protected:
    // The recorded digests and the script; false (with a failure) when either cannot be read.
    bool Load(const Replay& r)
    {
        const fs::path golden = EK_GOLDEN_DIR;
        std::string error;
        EXPECT_TRUE(ReadDigestFile((golden / (std::string(r.name) + ".digests")).string(), expected, error)) << error;
        EXPECT_TRUE(ParseScript(ReadText(golden / (std::string(r.name) + ".script")), script, error)) << error;
        return error.empty();
    }

    // The replay from its start in a fresh folder of its own, each timer event through the sync check if
    // asked for.
    void Play(const Replay& r, const char* folderName, const std::function<void(const HeadlessGame&)>& afterTick,
              bool syncChecked = false, const std::function<void(HeadlessOptions&)>& window = {},
              const std::function<void(Game&)>& checks = {})
    {
        std::string error;
        const fs::path folder = fs::path(EK_REPLAY_DIR) / folderName;
        ASSERT_TRUE(PrepareReplayFolder(EK_GAME_DIR, folder.string(), error)) << error;
        const fs::path testDir = fs::current_path();
        fs::current_path(folder);
        HeadlessOptions o;
        o.seed = r.seed;
        o.width = r.width;
        o.height = r.height;
        o.lenientMusic = true;
        if (window)
            window(o);
        const auto h = MakeHeadlessGame(o);
        if (checks)
            checks(h->game);
        if (syncChecked)
            sync = std::make_unique<SyncCheck>(o);
        StartHeadlessGame(*h);
        RunHeadlessScript(
            *h, script, int32_t(expected.size()), [&](int32_t) { afterTick(*h); }, sync.get());
        fs::current_path(testDir);
    }

    std::vector<uint64_t> expected;
    Script script;
    std::unique_ptr<SyncCheck> sync; // made by Play when asked for
};

TEST_P(GoldenReplay, GivesTheRecordedDigestAfterEveryTick)
{
    const Replay& r = GetParam();
    ASSERT_TRUE(Load(r));
    std::vector<uint64_t> got;
    got.reserve(expected.size());
    Play(r, r.name, [&](const HeadlessGame& h) { got.push_back(SimulationDigest(h.game.w)); });

    size_t first = 0;
    while (first < got.size() && first < expected.size() && got[first] == expected[first])
        ++first;
    EXPECT_EQ(first, expected.size()) << r.name << ": the simulation differs first after timer event " << first
                                      << (first < got.size() ? "" : " (the run ended before it)")
                                      << "; re-record only if the change is meant (tests/golden/README.md)";
}

// One machine's settings that leave the keys alone leave the simulation alone: every replay gives its
// recorded simulation digests in a larger window, zoomed, with few details, without sound and without
// music. The idle cycle is played in its own window size only: the title and the credits scroll until
// their texts have left the window, so their changes of state come later in a higher one.
TEST_P(GoldenReplay, GivesTheRecordedSimulationWhateverTheMachinesSettings)
{
    const Replay& r = GetParam();
    ASSERT_TRUE(Load(r));
    struct Setting {
        const char* what;
        std::function<void(HeadlessOptions&)> window;
        std::function<void(Game&)> checks;
    };
    const Setting settings[] = {
        {"window 1.5 times as large",
         [](HeadlessOptions& o) {
             o.width = o.width * 3 / 2;
             o.height = o.height * 3 / 2;
         },
         {}},
        {"zoom 2 in a window twice as large",
         [](HeadlessOptions& o) {
             o.width *= 2;
             o.height *= 2;
             o.zoom = 2;
         },
         {}},
        {"zoom 2 in the same window", [](HeadlessOptions& o) { o.zoom = 2; }, {}},
        {"few details",
         {},
         [](Game& g) {
             g.checks.fewDetails = true;
             g.checks.manyDetails = false;
         }},
        {"no sound", {}, [](Game& g) { g.checks.sound = false; }},
        {"no music", {}, [](Game& g) { g.checks.music = false; }},
    };
    const bool idle = std::string(r.name) == "idle";
    for (const Setting& s : settings) {
        if (idle && s.window)
            continue;
        SCOPED_TRACE(s.what);
        std::vector<uint64_t> got;
        got.reserve(expected.size());
        Play(
            r, (std::string(r.name) + "-machine").c_str(),
            [&](const HeadlessGame& h) { got.push_back(SimulationDigest(h.game.w)); }, false, s.window, s.checks);
        size_t first = 0;
        while (first < got.size() && first < expected.size() && got[first] == expected[first])
            ++first;
        EXPECT_EQ(first, expected.size())
            << r.name << ", " << s.what << ": the simulation differs first after timer event " << first;
    }
}

// The sync check over the whole replay: every play tick run again from a copy of the world on a twin
// game gives the same simulation; also under direct steering, whose pointing the keyboard keeps outside
// the world and turns into the players' keys before the tick.
TEST_P(GoldenReplay, EveryPlayTickDependsOnTheWorldAlone)
{
    const Replay& r = GetParam();
    ASSERT_TRUE(Load(r));
    for (bool steering : {false, true}) {
        SCOPED_TRACE(steering ? "direct steering" : "as recorded");
        Play(
            r, (std::string(r.name) + "-sync").c_str(), [](const HeadlessGame&) {}, true, {},
            [&](Game& g) { g.checks.directSteering = steering; });
        ASSERT_TRUE(sync);
        EXPECT_EQ(sync->firstMismatch, -1) << r.name << ": the tick of timer event " << sync->firstMismatch
                                           << " read something besides the world: " << std::hex << sync->expected
                                           << " on the game, " << sync->got << " on its twin";
        if (std::string(r.name) != "idle") {
            EXPECT_GT(sync->checkedTicks, 100) << "the replay plays";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenReplay, testing::ValuesIn(Replays),
                         [](const testing::TestParamInfo<Replay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ek
