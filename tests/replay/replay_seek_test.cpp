// Seeking in an hour-long replay: the world at any tick, reached from the nearest snapshot, equals the
// one reached by playing straight through. The ticks run undrawn, as the seek itself runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "world/world_digest.h"
#include "replay_fixture.h"
#include "shell/replay/replay_playback.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

constexpr int32_t HourOfTicks = 36000;

// Two players who never stop: a deathmatch, both walking and fighting in a fixed pattern.
std::string RestlessDeathmatch()
{
    std::ostringstream s;
    s << "1 newgame players=deathmatch name1=Ansgar class1=krieger name2=Brida class2=kriegerin\n"
         "2 menu Neu1\n8 char space\n";
    const char* keys1[] = {"up", "left", "up", "right", "ctrl", "down"};
    const char* keys2[] = {"r", "d", "y", "g", "r", "f"};
    for (int32_t t = 12, i = 0; t < HourOfTicks; t += 17, ++i) {
        s << t << " keydown " << keys1[i % 6] << "\n" << t << " keydown " << keys2[(i + 2) % 6] << "\n";
        s << t + 11 << " keyup " << keys1[i % 6] << "\n" << t + 13 << " keyup " << keys2[(i + 2) % 6] << "\n";
    }
    return s.str();
}

TEST(ReplaySeek, AnyTickOfAnHourEqualsPlayingStraightThrough)
{
    const fs::path folder = FreshRunFolder("seek");
    RecordScript(folder, RestlessDeathmatch(), {11, 320, 200}, HourOfTicks + 10, folder / "hour.ekrep", true);
    ReplayFile file = ReadOrFail(folder / "hour.ekrep");
    ASSERT_GE(file.TickCount(), HourOfTicks);

    std::mt19937 random(21);
    std::vector<int32_t> targets(50);
    for (int32_t& t : targets)
        t = int32_t(random() % uint32_t(file.TickCount() + 1));
    std::vector<int32_t> sorted = targets;
    std::sort(sorted.begin(), sorted.end());

    const InFolder in(folder);
    const auto h = StartGameForReplay(file);
    Game& g = h->game;
    StartReplay(g, std::move(file));
    EXPECT_EQ(g.playback.snapshots.size(), size_t(g.playback.file.TickCount() / SnapshotInterval + 1))
        << "opening the replay plays it through once for its snapshots";
    std::vector<uint64_t> straight;
    {
        const UndrawnTicks undrawn(g);
        for (const int32_t t : sorted) {
            while (g.playback.tick < t)
                ASSERT_TRUE(PlayReplayTick(g)) << g.playback.stopText;
            straight.push_back(SimulationDigest(g.w));
        }
    }
    for (const int32_t t : targets) {
        SeekReplay(g, t);
        EXPECT_EQ(g.playback.tick, t);
        const size_t i = size_t(std::lower_bound(sorted.begin(), sorted.end(), t) - sorted.begin());
        EXPECT_EQ(SimulationDigest(g.w), straight[i]) << "after a seek to tick " << t;
    }
}

} // namespace
} // namespace ek
