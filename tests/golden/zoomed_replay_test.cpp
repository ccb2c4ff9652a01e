// The replays again, once as recorded and once on a paint box twice as large at zoom 2: the game must be
// the same game, and every picture the zoomed one shows must be the other's, pixel for pixel, each
// pixel two by two — the title, the credits, the briefings, play and the split two-player view.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "digest_file.h"
#include "golden/replays.h"
#include "headless_runner.h"
#include "replay_folder.h"
#include "shell/qt/qt_text_painter.h"
#include "world/world_digest.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

class ZoomedReplay : public testing::TestWithParam<Replay> {};

std::unique_ptr<HeadlessGame> StartAt(const Replay& r, int factor)
{
    HeadlessOptions o;
    o.seed = r.seed;
    o.width = r.width * factor;
    o.height = r.height * factor;
    o.screenWidth = 1024 * factor;
    o.screenHeight = 768 * factor;
    o.lenientMusic = true;
    o.zoom = uint8_t(factor);
    o.text = MakeQtTextPainter; // the pictures compared hold the texts too
    auto h = std::make_unique<HeadlessGame>(o);
    StartHeadlessGame(*h);
    return h;
}

// The first device pixel of the zoomed picture that is not its game pixel of the plain one, or -1.
int64_t FirstUnlikePixel(const ScriptedPlatform& plain, const ScriptedPlatform& zoomed)
{
    const std::vector<uint32_t>& big = zoomed.PaintPixels();
    for (int32_t y = 0; y < zoomed.ClientHeight(); ++y)
        for (int32_t x = 0; x < zoomed.ClientWidth(); ++x)
            if (big[size_t(y) * size_t(zoomed.ClientWidth()) + size_t(x)] != plain.PaintPixel(x / 2, y / 2))
                return int64_t(y) * zoomed.ClientWidth() + x;
    return -1;
}

TEST_P(ZoomedReplay, ShowsTheSameFramesEnlargedTwice)
{
    const Replay& r = GetParam();
    const fs::path golden = EK_GOLDEN_DIR;
    std::vector<uint64_t> digests;
    std::string error;
    ASSERT_TRUE(ReadDigestFile((golden / (std::string(r.name) + ".digests")).string(), digests, error)) << error;
    Script script;
    ASSERT_TRUE(ParseScript(ReadText(golden / (std::string(r.name) + ".script")), script, error)) << error;

    const fs::path testDir = fs::current_path();
    const fs::path folders[2] = {fs::path(EK_REPLAY_DIR) / (std::string(r.name) + "-plain"),
                                 fs::path(EK_REPLAY_DIR) / (std::string(r.name) + "-zoomed")};
    std::unique_ptr<HeadlessGame> games[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PrepareReplayFolder(EK_GAME_DIR, folders[i].string(), error)) << error;
        fs::current_path(folders[i]);
        games[i] = StartAt(r, i + 1);
        fs::current_path(testDir);
    }
    HeadlessGame& plain = *games[0];
    HeadlessGame& zoomed = *games[1];

    // Both run tick by tick, each in its own folder, with the script's events of a tick before its
    // timer event; the first tick that differs is named.
    size_t next = 0;
    for (int32_t tick = 0; tick < int32_t(digests.size()); ++tick) {
        Script events;
        for (; next < script.events.size() && script.events[next].tick <= tick; ++next)
            events.events.push_back(script.events[next]);
        for (ScriptEvent& e : events.events)
            e.tick = 0;
        for (int i = 0; i < 2; ++i) {
            fs::current_path(folders[i]);
            RunHeadlessScript(*games[i], events, 1);
            fs::current_path(testDir);
        }
        ASSERT_EQ(SimulationDigest(plain.game.w), digests[size_t(tick)])
            << r.name << ": not the recorded run at tick " << tick;
        ASSERT_EQ(zoomed.platform.ZoomFactor(), 2);
        ASSERT_EQ(WorldDigest(zoomed.game.w), WorldDigest(plain.game.w))
            << r.name << ": the game differs at tick " << tick;
        const int64_t unlike = FirstUnlikePixel(plain.platform, zoomed.platform);
        const int32_t width = zoomed.platform.ClientWidth();
        ASSERT_EQ(unlike, -1) << r.name << ": the pictures differ at tick " << tick << ", device pixel ("
                              << unlike % width << ", " << unlike / width << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, ZoomedReplay, testing::ValuesIn(Replays),
                         [](const testing::TestParamInfo<Replay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ek
