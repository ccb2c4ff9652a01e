// The one-player tick as the timer runs it: the stairs, the end of the last level, and death.
#include <cstring>
#include <string>

#include "shell/flow_world.h"
#include "shell/timer_tick.h"
#include "world/field.h"
#include "world/messages.h"

namespace ek::test {
namespace {

class OnePlayerTickTest : public FlowTest {
protected:
    OnePlayerTickTest()
    {
        MakeLevel(false);
        SetTile(w, 49, 50, 13);   // the stairs one row above the player
    }
};

constexpr const char* NoKeyText = "Erst den Schlüssel finden! Kann nicht hinaufsteigen.";
constexpr const char* StairsQuestion = "Treppe: Wirklich zur nächsten Ebene hinaufsteigen?";

// The player keeps standing below the stairs: the message comes in ticks 1, 16, 31, 46 ...
TEST_F(OnePlayerTickTest, StairsWithoutKeyRepeatMessageEvery15Ticks)
{
    RunTicks(45);
    EXPECT_EQ(MessageCount(), 3);
    EXPECT_EQ(LastMessage(), NoKeyText);
    RunTicks(1);
    EXPECT_EQ(MessageCount(), 4);
    EXPECT_TRUE(platform.Shown(WindowKind::Question).empty());
}

TEST_F(OnePlayerTickTest, StairsWithKeyAskAgainAfterRefusal)
{
    w.Players[0].hasKey = 1;
    RunTicks(16);
    const std::vector<std::string> questions = platform.Shown(WindowKind::Question);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], StairsQuestion);
    EXPECT_FALSE(platform.TimerDuringModal()[0]);
    EXPECT_TRUE(platform.timerRunning);
    EXPECT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(w.LevelNumber, 3);
}

// Yes on level 15: no level is loaded, the tick ends on the old map, and the ending's first tick runs in
// the same timer event (one frame from each).
TEST_F(OnePlayerTickTest, YesOnLastLevelShowsEndingInSameTimerEvent)
{
    w.LevelNumber = 15;
    w.Players[0].hasKey = 1;
    platform.QueueAnswer(true);
    uint8_t tilesBefore[MapFields];
    std::memcpy(tilesBefore, w.TileMap, MapFields);
    RunTicks(1);
    EXPECT_EQ(w.LevelNumber, 16);
    EXPECT_EQ(w.GameState, StateEnding);
    EXPECT_EQ(platform.presents, 2);
    EXPECT_EQ(w.TextScrollY, FlowPlatform::Height - 200 - 2);
    EXPECT_EQ(std::memcmp(tilesBefore, w.TileMap, MapFields), 0);
    EXPECT_EQ(audio.OpenTrack(), "sound/intro.mid");
}

// "GAME OVER" stays 31 ticks; in the 31st the result is entered and the hiscore screen's first tick
// follows in the same timer event.
TEST_F(OnePlayerTickTest, DeathLeadsToHiscoresAfter31Ticks)
{
    SetTile(w, 49, 50, 0);
    w.ObjectTable[0].health = 0;
    w.Players[0].score = 60000;
    RunTicks(30);
    EXPECT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(w.GameOverTimer, 30);
    EXPECT_EQ(platform.presents, 30);
    RunTicks(1);
    EXPECT_EQ(w.GameState, StateHiscores);
    EXPECT_EQ(platform.presents, 32);
    EXPECT_EQ(w.Hiscores[0].name.View(), "Eins");
    EXPECT_EQ(w.Hiscores[0].score, 60000);
    EXPECT_EQ(w.Hiscores[0].level, 3);
    EXPECT_EQ(audio.OpenTrack(), "sound/hiscore.mid");
}

// The transformation cheat brings a fallen player back: the count stops where it was and the game
// goes on past the 31 ticks.
TEST_F(OnePlayerTickTest, TransformationCheatEndsTheGameOver)
{
    SetTile(w, 49, 50, 0);
    w.ObjectTable[0].active = 0;   // the slot a killed player leaves to his corpse
    w.ObjectTable[0].health = -2;
    RunTicks(10);
    ASSERT_EQ(w.GameOverTimer, 10);
    Type("glom");
    RunTicks(25);
    EXPECT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(w.GameOverTimer, 10);
    EXPECT_EQ(w.ObjectTable[0].active, 1);
    EXPECT_EQ(w.ObjectTable[0].health, 100);
}

TEST_F(OnePlayerTickTest, FirstTimerEventOnlyLeavesTheStart)
{
    w.GameState = StateStart;
    RunTicks(1);
    EXPECT_EQ(w.GameState, StateTitle);
    EXPECT_EQ(platform.presents, 0);
    RunTicks(1);
    EXPECT_EQ(platform.presents, 1);
}

TEST_F(OnePlayerTickTest, CountersWrap)
{
    SetTile(w, 49, 50, 0);
    w.FrameCounter = 15;
    w.CheatTimeout = 1;
    w.CheatBuffer.Set("BRA");
    RunTicks(1);
    EXPECT_EQ(w.FrameCounter, 0);
    EXPECT_TRUE(w.CheatBuffer.Empty());
    EXPECT_EQ(w.ViewWidth, FlowPlatform::Width);
    EXPECT_EQ(w.FollowedSlot, 0);
}

// A track that has ended is followed by one of the two dungeon tunes, drawn anew each time, in both
// kinds of game; not while "&Musik" is off, a change is under way or the track still plays.
TEST_F(FlowTest, DungeonMusicFollowsAnEndedTrack)
{
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two players" : "one player");
        MakeLevel(two);
        bool heard[2] = {false, false};
        for (int i = 0; i < 20; ++i) {
            audio.StopMusic();
            RunTicks(1);
            heard[0] = heard[0] || audio.OpenTrack() == "sound/dungeon.mid";
            heard[1] = heard[1] || audio.OpenTrack() == "sound/dungeon2.mid";
            ASSERT_EQ(audio.GetMusicMode(), MusicMode::Playing) << "restart " << i;
        }
        EXPECT_TRUE(heard[0] && heard[1]);
    }

    struct Case {
        const char* name;
        bool music;
        uint8_t switching;
        bool playing;
    };
    const Case quiet[] = {
        {"musik off", false, 0, false},
        {"change under way", true, 1, false},
        {"still playing", true, 0, true},
    };
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.name);
        MakeLevel(false);
        audio.OpenMusic("sound/brief.mid");
        if (c.playing)
            audio.PlayMusicFile();
        g.checks.music = c.music;
        w.MusicSwitching = c.switching;
        const RandomState before = w.Random;
        RunTicks(1);
        EXPECT_EQ(audio.OpenTrack(), "sound/brief.mid");
        // The tune is drawn only when one is due.
        EXPECT_EQ(std::memcmp(&before, &w.Random, sizeof before), 0);
        g.checks.music = true;
    }
}

// Each line stays 25 ticks; then the oldest one leaves, in both kinds of game.
TEST_F(FlowTest, MessageLineLeavesAfter25QuietTicks)
{
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two players" : "one player");
        MakeLevel(two);
        AddMessage(w, "eins");
        AddMessage(w, "zwei");
        RunTicks(24);
        EXPECT_EQ(MessageCount(), 2);
        RunTicks(1);
        EXPECT_EQ(MessageCount(), 1);
        EXPECT_EQ(LastMessage(), "zwei");
        RunTicks(25);
        EXPECT_EQ(MessageCount(), 0);
    }
}

} // namespace
} // namespace ek::test
