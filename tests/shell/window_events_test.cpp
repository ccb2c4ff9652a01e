// The main window's life as the game sees it: what its creation sets up, the about window on the first
// showing only, the view and the waiting title after a resize, a start with a hiscore file that cannot
// be read, and the sheets read while the window is made.
#include <filesystem>
#include <fstream>
#include <string>

#include "render/sheets.h"
#include "shell/flow_world.h"
#include "shell/files/hiscore_store.h"
#include "shell/screens/timer_tick.h"
#include "shell/input/window_events.h"
#include "sim/game_over.h"

namespace ek::test {
namespace {

using WindowEventsTest = FlowTest;

TEST_F(WindowEventsTest, CreationSetsUpTheStartAndTheAboutWindowComesOnce)
{
    w.ViewX = w.ViewY = 7;
    OnWindowCreate(g);
    EXPECT_EQ(platform.appTitle, "Emberkeep");
    EXPECT_EQ(platform.caption, "Emberkeep");
    EXPECT_EQ(platform.presents, 1);
    EXPECT_EQ(w.ViewWidth, FlowWidth);
    EXPECT_EQ(w.ViewHeight, FlowHeight);
    EXPECT_EQ(w.ViewX, 4000); // twice the hidden scroll bars' positions
    EXPECT_EQ(w.ViewY, 1900);
    EXPECT_EQ(w.TextScrollY, FlowHeight + 200);
    EXPECT_EQ(w.StoryScrollY, FlowHeight);
    EXPECT_EQ(w.AboutPending, 1);
    EXPECT_EQ(w.LevelNumber, 0);
    EXPECT_EQ(w.GameState, StateStart);
    EXPECT_EQ(audio.OpenTrack(), "sound/intro.mid");
    EXPECT_TRUE(platform.windows.empty());

    OnWindowShow(g);
    OnWindowShow(g);
    EXPECT_EQ(platform.aboutShown, 1);
    EXPECT_EQ(w.AboutPending, 0);
    ASSERT_EQ(platform.TimerDuringModal().size(), 1u);
    EXPECT_FALSE(platform.TimerDuringModal()[0]);
    EXPECT_TRUE(platform.timerRunning);

    // A resize gives the view the new size and the scroll bars' origin again.
    w.ViewX = w.ViewY = 7;
    platform.Resize(320, 200);
    OnWindowResize(g);
    EXPECT_EQ(w.ViewWidth, 320);
    EXPECT_EQ(w.ViewHeight, 200);
    EXPECT_EQ(w.ViewX, 4000);
    EXPECT_EQ(w.ViewY, 1900);
}

// The paint box gets its real size only after creation: until the title begins to rise it is placed for
// the size the box gets, and once it moves a resize leaves it where it is.
TEST_F(WindowEventsTest, TitleWaitingBelowTheViewFollowsTheResize)
{
    platform.Resize(100, 30);
    OnWindowCreate(g);
    platform.Resize(640, 480);
    OnWindowResize(g);
    EXPECT_EQ(w.TextScrollY, 680);
    EXPECT_EQ(w.StoryScrollY, 480);
    RunTicks(1); // the start turns into the title, which has not moved yet
    platform.Resize(320, 200);
    OnWindowResize(g);
    EXPECT_EQ(w.TextScrollY, 400);
    EXPECT_EQ(w.StoryScrollY, 200);
    RunTicks(1);
    ASSERT_EQ(w.TextScrollY, 398);
    platform.Resize(640, 480);
    OnWindowResize(g);
    EXPECT_EQ(w.TextScrollY, 398);
    EXPECT_EQ(w.StoryScrollY, 200);
}

// The error is shown and the start goes on with the default table, the about window and the music.
TEST_F(WindowEventsTest, UnreadableHiscoreFileIsReportedAndTheStartGoesOn)
{
    // A regular file whose first byte cannot be read, even by root.
    if (!std::filesystem::exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc";
    ScratchDir dir;
    for (const char* sheet : {"gfx256.bmp", "inv256.bmp"})
        std::filesystem::create_symlink(std::filesystem::absolute(sheet), dir.File(sheet));
    std::filesystem::create_symlink("/proc/self/mem", g.files.hiscoreFile);
    WorkingDirectory cwd(dir.File(""));

    OnWindowCreate(g);
    ASSERT_EQ(platform.windows.size(), 1u);
    EXPECT_EQ(platform.windows[0].kind, WindowKind::Error);
    EXPECT_NE(platform.windows[0].text.find("hiscore.ek"), std::string::npos) << platform.windows[0].text;
    EXPECT_EQ(w.Hiscores[0].score, 1133);
    EXPECT_EQ(w.Hiscores[10].score, 103);
    EXPECT_EQ(w.AboutPending, 1);
    EXPECT_EQ(w.ViewWidth, FlowWidth);
    EXPECT_EQ(w.TextScrollY, FlowHeight + 200);
    EXPECT_EQ(platform.caption, "Emberkeep");
    EXPECT_EQ(audio.OpenTrack(), "sound/intro.mid");

    // The table that could not be read is never replaced: not by a lost game, not at close.
    EXPECT_NE(platform.windows[0].text.find("bleibt unverändert"), std::string::npos) << platform.windows[0].text;
    w.Players[0].score = 9000;
    EnterResults(w, 1);
    StoreResults(g);
    OnWindowClose(g);
    EXPECT_TRUE(std::filesystem::is_symlink(g.files.hiscoreFile));
    EXPECT_EQ(platform.windows.size(), 1u);
}

// The sheets read while the window is made: a missing file is named at the creation as before, a broken
// one when the first timer event takes the reading over, and a good pair is in place before any drawing.
TEST_F(WindowEventsTest, SheetsBegunEarlyAreTakenOverBeforeTheFirstDrawing)
{
    struct Case {
        const char* name;
        bool colourPresent;
        bool colourBroken;
        bool errorAtCreation;
        bool errorAtFirstTimer;
    };
    const Case cases[] = {
        {"both good", true, false, false, false},
        {"colour sheet missing", false, false, true, false},
        {"colour sheet broken", true, true, false, true},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        std::filesystem::create_symlink(std::filesystem::absolute("inv256.bmp"), dir.File("inv256.bmp"));
        if (c.colourBroken)
            std::ofstream(dir.File("gfx256.bmp"), std::ios::binary) << "BM not a picture";
        else if (c.colourPresent)
            std::filesystem::create_symlink(std::filesystem::absolute("gfx256.bmp"), dir.File("gfx256.bmp"));
        WorkingDirectory cwd(dir.File(""));
        g.sheets = SpriteSheets{};
        platform.windows.clear();

        StartLoadingSpriteSheets(g.sheets);
        OnWindowCreate(g);
        const size_t atCreation = platform.windows.size();
        OnTimer(g);
        EXPECT_EQ(atCreation, c.errorAtCreation ? 1u : 0u) << c.name;
        ASSERT_EQ(platform.windows.size(), c.errorAtCreation || c.errorAtFirstTimer ? 1u : 0u) << c.name;
        if (!platform.windows.empty()) {
            EXPECT_EQ(platform.windows[0].kind, WindowKind::Error) << c.name;
            EXPECT_NE(platform.windows[0].text.find("gfx256.bmp"), std::string::npos) << platform.windows[0].text;
        }
        EXPECT_FALSE(g.sheets.pending.valid()) << c.name;
        EXPECT_EQ(g.sheets.spans.prepared, !c.errorAtCreation && !c.errorAtFirstTimer) << c.name;
        EXPECT_EQ(w.GameState, StateTitle) << c.name; // the timer event went on with the start
    }
}

} // namespace
} // namespace ek::test
