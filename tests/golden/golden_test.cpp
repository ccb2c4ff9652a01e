// Golden replays: each recorded run is played again in-process through the headless runner, and the
// world digest after every timer event must match the recording. A difference is a changed game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "digest_file.h"
#include "headless_runner.h"
#include "replay_folder.h"
#include "world/world_digest.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

// How each replay was recorded; tests/golden/README.md gives the matching command line.
struct Replay {
    const char* name;      // NAME.script and NAME.digests in tests/golden
    uint64_t seed;
    int32_t width;
    int32_t height;
};

const Replay Replays[] = {
    {"idle", 1, 400, 150},        // title, story and the first credits dungeons, untouched
    {"walk", 3, 320, 200},        // walls, a door, the level jump and a flying demon on level 2
    {"fight", 5, 320, 200},       // a lava demon falls, the two rings are cast, the demon rises
    {"twoplayer", 9, 320, 200},   // a cooperative start, then a deathmatch start
};

void PrintTo(const Replay& r, std::ostream* os)
{
    *os << r.name;
}

class GoldenReplay : public testing::TestWithParam<Replay> {};

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_P(GoldenReplay, GivesTheRecordedDigestAfterEveryTick)
{
    const Replay& r = GetParam();
    const fs::path golden = EK_GOLDEN_DIR;
    std::vector<uint64_t> expected;
    std::string error;
    ASSERT_TRUE(ReadDigestFile((golden / (std::string(r.name) + ".digests")).string(), expected, error)) << error;
    Script script;
    ASSERT_TRUE(ParseScript(ReadText(golden / (std::string(r.name) + ".script")), script, error)) << error;

    const fs::path folder = fs::path(EK_REPLAY_DIR) / r.name;
    ASSERT_TRUE(PrepareReplayFolder(EK_GAME_DIR, folder.string(), error)) << error;
    const fs::path testDir = fs::current_path();
    fs::current_path(folder);

    HeadlessOptions o;
    o.seed = r.seed;
    o.width = r.width;
    o.height = r.height;
    o.lenientMusic = true;
    const auto h = MakeHeadlessGame(o);
    std::vector<uint64_t> got;
    got.reserve(expected.size());
    StartHeadlessGame(*h);
    RunHeadlessScript(*h, script, int32_t(expected.size()), [&](int32_t) { got.push_back(WorldDigest(h->game.w)); });
    fs::current_path(testDir);

    size_t first = 0;
    while (first < got.size() && first < expected.size() && got[first] == expected[first])
        ++first;
    EXPECT_EQ(first, expected.size()) << r.name << ": the world differs first after timer event " << first
                                      << (first < got.size() ? "" : " (the run ended before it)")
                                      << "; re-record only if the change is meant (tests/golden/README.md)";
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenReplay, testing::ValuesIn(Replays),
                         [](const testing::TestParamInfo<Replay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ek
