// The music as the flow asks for it: a piece that fails is reported once and stops no change of screen,
// and "&Musik" switched on plays the piece of the screen the player is on.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/flow_world.h"
#include "shell/game_music.h"
#include "shell/input/input.h"
#include "shell/commands/menu_commands.h"
#include "shell/screens/timer_tick.h"
#include "world/field.h"
#include "world/tiles.h"

namespace ek::test {
namespace {

class GameMusicTest : public FlowTest {
protected:
    std::vector<std::string> Errors() const { return platform.Shown(WindowKind::Error); }
};

void MakeSoundFolder(const ScratchDir& dir, const std::vector<const char*>& pieces)
{
    std::filesystem::create_directory(dir.File("sound"));
    for (const char* piece : pieces)
        std::ofstream(dir.File("sound/") + piece) << "MThd";
}

// Whatever keeps the dungeon's piece from playing, the briefing is left on every key and click, and the
// player hears of it once.
TEST_F(GameMusicTest, BriefingIsLeftWhenItsDungeonPieceFails)
{
    struct Case {
        const char* name;
        bool soundFolder;
        bool unplayable; // the device refuses every piece, as without a soundfont
    };
    const Case cases[] = {
        {"no dungeon.mid", true, false},
        {"no sound folder", false, false},
        {"no soundfont", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        if (c.soundFolder)
            MakeSoundFolder(dir, {"intro.mid", "brief.mid", "dungeon2.mid", "hiscore.mid"});
        WorkingDirectory inside(dir.File(""));
        ScriptedAudio strict(false);
        if (c.unplayable)
            strict.RefuseEveryTrack();
        const auto game = std::make_unique<Game>(platform, strict);
        platform.windows.clear();

        const std::function<void()> leaves[] = {[&] { OnKeyDown(*game, 38); }, [&] { OnCharacter(*game, U' '); },
                                                [&] { OnPaintBoxClick(*game); }};
        for (const auto& leave : leaves) {
            game->w.GameState = StateBriefing;
            leave();
            EXPECT_EQ(game->w.GameState, StatePlaying);
            EXPECT_EQ(game->w.PendingSound.View(), "select.wav");
        }
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("dungeon.mid"), std::string::npos) << errors[0];
    }
}

// Every change of screen that asks for music is made in full when no piece can be played.
TEST_F(GameMusicTest, NoFailingPieceStopsAChangeOfScreen)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        uint8_t state;
        std::function<bool(const WorldState&)> madeInFull;
    };
    const Case cases[] = {
        {"back to the intro",
         [this] {
             platform.QueueAnswer(true);
             AbortToTitle(g);
         },
         StateTitle, [](const WorldState& w) { return w.LevelNumber == 0 && w.TextScrollY == w.ViewHeight + 200; }},
        {"the hiscores from the menu",
         [this] {
             platform.QueueAnswer(true);
             ShowHiscores(g);
         },
         StateHiscores, [](const WorldState& w) { return w.FrameCounter <= 1; }},
        {"game over",
         [this] {
             w.ObjectTable[0].health = 0;
             w.Players[0].score = 60000;
             RunTicks(31);
         },
         StateHiscores, [](const WorldState& w) { return w.Hiscores[0].score == 60000; }},
        {"the stairs",
         [this] {
             SetTile(w, 49, 50, TileStairs);
             w.Players[0].hasKey = 1;
             platform.QueueAnswer(true);
             RunTicks(1);
         },
         StateBriefing,
         [](const WorldState& w) { return w.LevelNumber == 4 && w.PendingSound.View() == "select.wav"; }},
        {"a new game",
         [this] {
             NewGameSettings s;
             s.name1 = "Neu";
             platform.QueueNewGame(s);
             StartNewGame(g);
         },
         StateBriefing, [](const WorldState& w) { return w.LevelNumber == 1 && w.PendingSound.View() == "heal.wav"; }},
    };
    // A folder with the levels and no music at all, and a device that wants the files to be there.
    ScratchDir dir;
    std::filesystem::create_directory_symlink(std::filesystem::absolute("level"), dir.File("level"));
    WorkingDirectory inside(dir.File(""));
    audio.SetLenient(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.musicRecord = MusicRecord{};
        platform.windows.clear();
        MakeLevel(false);
        c.act();
        EXPECT_EQ(w.GameState, c.state);
        EXPECT_TRUE(c.madeInFull(w));
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_TRUE(platform.timerRunning);
    }
}

// Requests made while the music was off went unheard; switched on, the screen's own piece plays, and
// a piece that already belongs to the screen goes on from where it stopped.
TEST_F(GameMusicTest, MusicSwitchedOnPlaysThePieceOfTheScreen)
{
    struct Case {
        uint8_t state;
        const char* openBefore; // the piece playing when the music was switched off
        const char* playing;    // the piece heard after switching it on again
        bool resumed;
    };
    const Case cases[] = {
        {StateTitle, "intro.mid", "sound/intro.mid", true},
        {StateBriefing, "intro.mid", "sound/brief.mid", false},
        {StatePlaying, "intro.mid", "sound/dungeon.mid", false},
        {StatePlayingTwo, "dungeon2.mid", "sound/dungeon2.mid", true},
        {StatePlaying, "brief.mid", "sound/dungeon.mid", false},
        {StateHiscores, "dungeon.mid", "sound/hiscore.mid", false},
        {StateEnding, "dungeon.mid", "sound/intro.mid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.openBefore) + " in state " + std::to_string(c.state));
        ScriptedAudio& device = audio;
        device = ScriptedAudio(true);
        g.musicRecord = MusicRecord{};
        g.checks.music = true;
        PlayMusic(g, c.openBefore);
        ToggleMusic(g);
        ASSERT_FALSE(g.checks.music);
        w.GameState = c.state;
        ToggleMusic(g);
        EXPECT_TRUE(g.checks.music);
        EXPECT_TRUE(platform.checks.music);
        EXPECT_EQ(device.OpenTrack(), c.playing);
        EXPECT_EQ(device.GetMusicMode(), MusicMode::Playing);
        EXPECT_EQ(device.musicOpens, c.resumed ? 1 : 2);
    }
}

} // namespace
} // namespace ek::test
