// The map drawn in bands by several threads, with the sheets' opaque runs copied and the row loops of
// either processor kind, must show exactly what one thread drawing every blit through the mask shows: whole runs of play, the two halves, the few
// details, the credits, the debug overlay, and frames cut off by the paint box and by their own edges.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "headless_runner.h"
#include "world/world_state.h"

namespace ek {
namespace {

struct Scene {
    const char* name;
    const char* script;
    int32_t ticks;
    int32_t width; // paint box
    int32_t height;
    int32_t screenWidth; // frame; 0 as the runner chooses
    int32_t screenHeight;
    bool (*reached)(const Game& g);
};

bool Playing(const Game& g) { return g.w.GameState == StatePlaying; }
bool PlayingFew(const Game& g) { return Playing(g) && !g.checks.manyDetails; }
bool Debugging(const Game& g) { return Playing(g) && g.w.DebugMode == 1; }
bool PlayingTwo(const Game& g) { return g.w.GameState == StatePlayingTwo; }
bool InCredits(const Game& g) { return g.w.GameState == StateCredits; }

// Level 1 from its start: walk, turn, strike and cast, so that creatures, fireballs and their light come
// into view.
#define EK_ONE_PLAYER_START "1 newgame players=1 name1=Probe class1=krieger\n2 menu NewGame\n8 char space\n"
#define EK_PLAY_A_WHILE                                                                                                \
    "12 keydown up\n40 keyup up\n40 keydown left\n44 keyup left\n44 keydown up\n70 keyup up\n70 keydown ctrl\n"        \
    "76 keyup ctrl\n78 keydown alt\n80 keyup alt\n82 keydown right\n90 keyup right\n"

const Scene Scenes[] = {
    {"play", EK_ONE_PLAYER_START EK_PLAY_A_WHILE, 100, 640, 400, 0, 0, Playing},
    {"fewDetails", "1 menu FewDetails\n" EK_ONE_PLAYER_START EK_PLAY_A_WHILE, 100, 640, 400, 0, 0, PlayingFew},
    {"debugOverlay", EK_ONE_PLAYER_START EK_PLAY_A_WHILE "30 char q\n31 char v\n32 char i\n33 char s\n", 100, 640, 400,
     0, 0, Debugging},
    {"twoHalves",
     "1 newgame players=coop name1=Ansgar class1=krieger name2=Brida class2=kriegerin\n2 menu NewGame\n8 char space\n"
     "12 keydown up\n12 keydown r\n30 keydown left\n30 keydown d\n33 keyup left\n33 keyup d\n45 keyup up\n"
     "45 keyup r\n50 keydown ctrl\n50 keydown y\n58 keyup ctrl\n58 keyup y\n",
     80, 641, 401, 0, 0, PlayingTwo},
    // Title and story, then the credits dungeon with its fights.
    {"credits", "", 800, 400, 150, 0, 0, InCredits},
    // A frame smaller than the paint box: the view reaches past the frame's right and bottom edges.
    {"frameCutByItsEdges", EK_ONE_PLAYER_START EK_PLAY_A_WHILE, 100, 700, 500, 333, 211, Playing},
    // Tiny and odd: more bands than rows to share.
    {"tinyFrame", EK_ONE_PLAYER_START EK_PLAY_A_WHILE, 60, 37, 23, 37, 23, Playing},
};

void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// How a game's frame draws: with how many threads, through the mask alone (the sheets' runs taken away,
// so that every blit goes through mask and colour pixel by pixel, as the game drew before it had
// them), and with the SSE2 loops even where the processor has better.
struct Drawing {
    int threads;
    bool plainBlits;
    bool sse2Only;
};

std::unique_ptr<HeadlessGame> StartScene(const Scene& s, const Drawing& d)
{
    HeadlessOptions o;
    o.seed = 77;
    o.width = s.width;
    o.height = s.height;
    o.screenWidth = s.screenWidth;
    o.screenHeight = s.screenHeight;
    o.lenientMusic = true;
    auto h = std::make_unique<HeadlessGame>(o);
    StartHeadlessGame(*h);
    CreateFrame(h->game.frame, h->platform.ScreenWidth(), h->platform.ScreenHeight(), d.threads);
    if (d.plainBlits)
        h->game.sheets.spans.prepared = false;
    if (d.sse2Only)
        h->game.frame.kernels = Sse2RowKernels();
    return h;
}

uint64_t PictureDigest(const std::vector<uint32_t>& pixels)
{
    uint64_t h = 0xcbf29ce484222325u;
    for (uint32_t p : pixels)
        h = (h ^ p) * 0x100000001b3u;
    return h;
}

struct SceneRun {
    std::vector<uint64_t> pictures; // the shown picture after every timer event
    bool reached = false;           // the scene showed what it is about at least once
};

SceneRun RunScene(const Scene& s, const Script& script, const Drawing& d)
{
    const auto h = StartScene(s, d);
    SceneRun r;
    RunHeadlessScript(*h, script, s.ticks, [&](int32_t) {
        r.pictures.push_back(PictureDigest(h->platform.PaintPixels()));
        r.reached = r.reached || s.reached(h->game);
    });
    return r;
}

class BandDrawing : public testing::TestWithParam<Scene> {};

TEST_P(BandDrawing, ShowsWhatOneThreadShows)
{
    const Scene& s = GetParam();
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript(s.script, script, error)) << error;
    const SceneRun one = RunScene(s, script, {1, true, false});
    EXPECT_TRUE(one.reached) << s.name << " never showed what it is about";
    for (const Drawing& d : {Drawing{4, false, false}, Drawing{3, false, true}}) {
        const SceneRun bands = RunScene(s, script, d);
        ASSERT_EQ(one.pictures.size(), bands.pictures.size());
        size_t first = 0;
        while (first < one.pictures.size() && one.pictures[first] == bands.pictures[first])
            ++first;
        EXPECT_EQ(first, one.pictures.size())
            << s.name << " with " << d.threads << " threads" << (d.sse2Only ? " and SSE2" : "")
            << ": the pictures differ first after timer event " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BandDrawing, testing::ValuesIn(Scenes),
                         [](const testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ek
