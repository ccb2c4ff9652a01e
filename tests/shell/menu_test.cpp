// The menu's commands: leaving to the title or the hiscores, the options, the new game, the network
// game and the help.
#include <cstring>
#include <string>

#include "shell/flow_world.h"
#include "shell/input/input.h"
#include "shell/screens/load_level.h"
#include "net/simulated_link.h"
#include "shell/commands/menu_commands.h"
#include "shell/commands/network_command.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/player_keys.h"

namespace ek::test {
namespace {

using MenuTest = FlowTest;

// During the credits nothing is lost, so there is no question; elsewhere only yes leaves. Either screen
// is drawn across the whole paint box, also after the half-width view of a two-player game.
TEST_F(MenuTest, LeavingToTitleOrHiscores)
{
    struct Case {
        const char* name;
        void (*command)(Game&);
        uint8_t from;
        bool answer;
        uint8_t to;
        size_t questions;
    };
    const Case cases[] = {
        {"intro from credits", AbortToTitle, StateCredits, false, StateTitle, 0},
        {"intro from play, yes", AbortToTitle, StatePlaying, true, StateTitle, 1},
        {"intro from play, no", AbortToTitle, StatePlaying, false, StatePlaying, 1},
        {"hiscores from credits", ShowHiscores, StateCredits, false, StateHiscores, 0},
        {"hiscores from hiscores, yes", ShowHiscores, StateHiscores, true, StateHiscores, 1},
        {"hiscores from briefing, no", ShowHiscores, StateBriefing, false, StateBriefing, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel(false);
        w.GameState = c.from;
        w.FrameCounter = 7;
        w.KeyState[KeyUp] = 1;
        w.ViewWidth = FlowWidth / 2;
        platform.windows.clear();
        if (c.questions > 0)
            platform.QueueAnswer(c.answer);
        c.command(g);
        EXPECT_EQ(w.GameState, c.to);
        EXPECT_EQ(platform.Shown(WindowKind::Question).size(), c.questions);
        const bool acted = c.from == StateCredits || c.answer;
        EXPECT_EQ(w.FrameCounter, acted ? 0 : 7);
        EXPECT_EQ(w.LevelNumber, acted && c.to == StateTitle ? 0 : 3);
        EXPECT_EQ(w.KeyState[KeyUp], acted && c.to == StateHiscores ? 0 : 1);
        EXPECT_EQ(w.ViewWidth, acted ? FlowWidth : FlowWidth / 2);
        EXPECT_TRUE(platform.timerRunning);
    }
    EXPECT_EQ(platform.Shown(WindowKind::Question).at(0), "Hiscores: Wirklich zu Hiscores abbrechen?");
}

TEST_F(MenuTest, DetailItemsAreARadioPair)
{
    ChooseFewDetails(g);
    EXPECT_FALSE(g.checks.manyDetails);
    EXPECT_TRUE(g.checks.fewDetails);
    ChooseFewDetails(g);
    EXPECT_FALSE(g.checks.manyDetails);
    ChooseManyDetails(g);
    EXPECT_TRUE(g.checks.manyDetails);
    EXPECT_FALSE(g.checks.fewDetails);
    EXPECT_EQ(platform.checksShown, 3);
    EXPECT_TRUE(platform.checks.manyDetails);
}

// Leaving full screen gives back the caption the window had, the level's name in play; a level
// loaded in full screen names itself once full screen is left.
TEST_F(MenuTest, FullScreenTogglesCaption)
{
    ToggleFullScreen(g);
    EXPECT_TRUE(platform.fullScreen);
    EXPECT_EQ(platform.caption, "");
    ToggleFullScreen(g);
    EXPECT_FALSE(platform.fullScreen);
    EXPECT_EQ(platform.caption, "Emberkeep");

    LoadLevel(g, 1);
    const std::string level = platform.caption;
    ASSERT_NE(level, "Emberkeep");
    ToggleFullScreen(g);
    EXPECT_EQ(platform.caption, "");
    ToggleFullScreen(g);
    EXPECT_EQ(platform.caption, level);

    ToggleFullScreen(g);
    LoadLevel(g, 2);
    EXPECT_EQ(platform.caption, "");
    ToggleFullScreen(g);
    EXPECT_NE(platform.caption, level);
    EXPECT_EQ(platform.caption.rfind("Emberkeep [", 0), 0u) << platform.caption;
}

TEST_F(MenuTest, CancelledNewGameChangesNothing)
{
    MakeLevel(true);
    w.GameState = StateCredits;
    w.Players[0].name.Set(Utf8ToCp1252("Jörg"));
    const GameObject objects[2] = {w.ObjectTable[0], w.ObjectTable[1]};
    const PlayerState players[2] = {w.Players[0], w.Players[1]};
    StartNewGame(g);
    ASSERT_EQ(platform.Shown(WindowKind::NewGame).size(), 1u);
    EXPECT_EQ(platform.Shown(WindowKind::NewGame)[0], "Zwei: Jörg"); // the names offered for empty fields
    EXPECT_EQ(w.GameState, StateCredits);
    EXPECT_EQ(std::memcmp(objects, w.ObjectTable, sizeof objects), 0);
    EXPECT_EQ(std::memcmp(players, w.Players, sizeof players), 0);
    EXPECT_FALSE(platform.TimerDuringModal()[0]);
    EXPECT_TRUE(platform.timerRunning);
}

// The dialog's choices reach the world; the user's own map is played as level 15.
TEST_F(MenuTest, NewGameWithOwnMap)
{
    ScratchDir dir;
    NewGameSettings s;
    s.kind = NewGameSettings::Deathmatch;
    s.ownLevel = true;
    s.mapLabel = dir.File("probe.map");
    s.name1 = "Jörg der Lange, Sohn des Kurzen";
    s.name2 = "Ute";
    s.maleHero1 = false;
    s.maleHero2 = true;
    WriteFloorLevel(s.mapLabel);
    platform.QueueNewGame(s);
    w.KeyState[KeyCtrl] = 1;
    StartNewGame(g);
    EXPECT_EQ(w.GameState, StateBriefing);
    EXPECT_EQ(w.LevelNumber, 15);
    EXPECT_EQ(w.Deathmatch, 1);
    EXPECT_EQ(w.Players[0].present, 1);
    EXPECT_EQ(w.Players[1].present, 1);
    EXPECT_EQ(w.Players[0].heroClass, 0);
    EXPECT_EQ(w.Players[1].heroClass, 1);
    EXPECT_EQ(w.Players[0].name.View(), Utf8ToCp1252("Jörg der Lange,"));
    EXPECT_EQ(w.Players[1].name.View(), "Ute");
    EXPECT_EQ(w.KeyState[KeyCtrl], 0);
    EXPECT_EQ(w.PendingSound.View(), "heal.wav");
    EXPECT_EQ(audio.OpenTrack(), "sound/brief.mid");
    EXPECT_EQ(platform.caption, "Emberkeep [Probe]");
    EXPECT_TRUE(platform.timerRunning);
}

// A map that cannot be read is reported, and the game that was running keeps everything the dialog's
// choices would have changed: names, level number, the deathmatch flag and player 2's absence. (Storing
// the choices first and leaving them there would turn a running one-player game into a broken deathmatch
// on its old map.)
TEST_F(MenuTest, NewGameWithMissingMapKeepsOldGame)
{
    MakeLevel(false);
    const PlayerState before[2] = {w.Players[0], w.Players[1]};
    NewGameSettings s;
    s.kind = NewGameSettings::Deathmatch;
    s.ownLevel = true;
    s.mapLabel = "/nonexistent/nirgends.map";
    s.name1 = "Neu";
    s.name2 = "Zwei";
    platform.QueueNewGame(s);
    EXPECT_THROW(StartNewGame(g), IoError);
    EXPECT_EQ(w.Players[0].name.View(), "Eins");
    EXPECT_EQ(std::memcmp(&w.Players[0], &before[0], sizeof before[0]), 0);
    EXPECT_EQ(std::memcmp(&w.Players[1], &before[1], sizeof before[1]), 0);
    EXPECT_EQ(w.Players[1].present, 0);
    EXPECT_EQ(w.Deathmatch, 0);
    EXPECT_EQ(w.LevelNumber, 3);
    EXPECT_EQ(w.GameState, StatePlaying);
    EXPECT_TRUE(platform.timerRunning);
}

// A missing briefing tune is reported once, and the new game is in: nothing of it is taken back.
TEST_F(MenuTest, NewGameWithoutBriefingMusicStillStarts)
{
    MakeLevel(false);
    ScratchDir dir;
    WorkingDirectory inside(dir.File(""));
    audio.SetLenient(false);
    NewGameSettings s;
    s.ownLevel = true;
    s.mapLabel = dir.File("probe.map");
    s.name1 = "Neu";
    WriteFloorLevel(s.mapLabel);
    platform.QueueNewGame(s);
    StartNewGame(g);
    EXPECT_EQ(platform.Shown(WindowKind::Error).size(), 1u);
    EXPECT_EQ(w.Players[0].name.View(), "Neu");
    EXPECT_EQ(w.LevelNumber, 15);
    EXPECT_EQ(w.GameState, StateBriefing);
    EXPECT_TRUE(platform.timerRunning);
}

// A key in the credits that waited while the load dialog was being opened brings up the new-game
// dialog first; the load dialog then still comes up with the timer stopped, which runs again after.
TEST_F(MenuTest, PauseInsideAnotherPauseKeepsTheTimerStopped)
{
    w.GameState = StateCredits;
    platform.pendingEvents = [this] { OnCharacter(g, U'x'); };
    platform.QueueNewGameCancel();
    LoadSavedGame(g);
    ASSERT_EQ(platform.windows.size(), 2u);
    EXPECT_EQ(platform.windows[0].kind, WindowKind::NewGame);
    EXPECT_EQ(platform.windows[1].kind, WindowKind::OpenFile);
    EXPECT_FALSE(platform.windows[0].timerRunning);
    EXPECT_FALSE(platform.windows[1].timerRunning);
    EXPECT_TRUE(platform.timerRunning);
    EXPECT_EQ(w.GameState, StateCredits);
}

TEST_F(MenuTest, HelpWindowShowsOnlyTheChosenText)
{
    struct Case {
        void (*command)(Game&);
        size_t lines;
        const char* first;
    };
    const Case cases[] = {
        {ShowControlsHelp, 16, "Tastaturbelegung für Spieler 1:"},
        {ShowTipsHelp, 37, "Emberkeep ist auf folgendem System spielbar:"},
        {ShowTechnicalHelp, 31, "Technische Details:"},
        {ShowAuthorHelp, 36, "HALLO? HALLO!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        platform.windows.clear();
        c.command(g);
        ASSERT_EQ(platform.helpLines.size(), c.lines);
        EXPECT_EQ(platform.helpLines[0], c.first);
        ASSERT_EQ(platform.TimerDuringModal().size(), 1u);
        EXPECT_FALSE(platform.TimerDuringModal()[0]);
        EXPECT_TRUE(platform.timerRunning);
    }
    ShowTipsHelp(g);
    EXPECT_EQ(platform.helpLines[17], "- Helden  (starke Gegner, manchmal freundlich gesinnt)");
    EXPECT_EQ(platform.helpLines[34], "           Hopzt zu angegebenen Level");
}

// The dialog is offered player 1's name; its choice hosts or joins, and what cannot be used goes to the
// error box before anything has changed.
TEST_F(MenuTest, NetworkGameHostsOrJoinsWhatTheDialogChose)
{
    struct Case {
        const char* name;
        bool cancel, withNetwork, host, ownLevel;
        const char* error; // the start of the IoError's text; nullptr: none
    };
    const Case cases[] = {
        {"cancelled", true, true, true, false, nullptr},
        {"host", false, true, true, false, nullptr},
        {"join", false, true, false, false, nullptr},
        {"no network in this program", false, false, true, false, "Dieses Programm"},
        {"own level missing", false, true, true, true, "Die Karte \"Fehlt.map\""},
    };
    MakeLevel(false);
    w.Players[0].name.Set("Anna");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::SimulatedNetwork line{net::LineConditions{}};
        g.network = c.withNetwork ? &line.Side(c.host ? 0 : 1) : nullptr;
        platform.windows.clear();
        NetworkSettings s;
        s.host = c.host;
        s.address = "burg:28000";
        s.ownLevel = c.ownLevel;
        s.mapPath = "Fehlt.map";
        if (c.cancel)
            platform.QueueNetworkGameCancel();
        else
            platform.QueueNetworkGame(s);
        std::string error;
        try {
            StartNetworkGame(g);
        } catch (const IoError& e) {
            error = e.what();
        }
        EXPECT_EQ(platform.Shown(WindowKind::Network), std::vector<std::string>{": Anna"});
        EXPECT_TRUE(platform.timerRunning);
        EXPECT_EQ(error.rfind(c.error ? c.error : "", 0), 0u) << error;
        const bool started = !c.cancel && !c.error;
        EXPECT_EQ(g.netGame != nullptr, started);
        if (started) {
            EXPECT_EQ(g.netGame->local, c.host ? 0 : 1);
            EXPECT_EQ(g.netGame->settings.name, "Anna");
        }
        EXPECT_EQ(c.error != nullptr, !error.empty());
        LeaveNetworkGame(g);
        g.network = nullptr;
    }
    EXPECT_EQ(w.GameState, StatePlaying); // the game that ran goes on
}

} // namespace
} // namespace ek::test
