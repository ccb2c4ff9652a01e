// The play ticks as the timer runs them: the order of their steps in both kinds of game, and in the
// one-player game the stairs, the end of the last level, and death.
#include <cstring>
#include <functional>
#include <string>

#include "shell/flow_world.h"
#include "shell/screens/timer_tick.h"
#include "sim/stairs.h"
#include "world/field.h"
#include "world/light_map.h"
#include "world/messages.h"
#include "world/player_keys.h"
#include "world/tiles.h"
#include "world/player_keys.h"

namespace ek::test {
namespace {

class OnePlayerTickTest : public FlowTest {
protected:
    OnePlayerTickTest()
    {
        MakeLevel(false);
        SetTile(w, 49, 50, TileStairs); // the stairs one row above the player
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
    EXPECT_EQ(w.TextScrollY, FlowHeight - 200 - 2);
    EXPECT_EQ(std::memcmp(tilesBefore, w.TileMap, MapFields), 0);
    EXPECT_EQ(audio.OpenTrack(), "sound/intro.mid");
}

// "GAME OVER" stays 31 ticks; in the 31st the result is entered and the hiscore screen's first tick
// follows in the same timer event.
TEST_F(OnePlayerTickTest, DeathLeadsToHiscoresAfter31Ticks)
{
    SetTile(w, 49, 50, TileFloor0);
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
    SetTile(w, 49, 50, TileFloor0);
    w.ObjectTable[0].active = 0; // the slot a killed player leaves to his corpse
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
    SetTile(w, 49, 50, TileFloor0);
    w.FrameCounter = 15;
    w.CheatTimeout = 1;
    w.CheatBuffer.Set("BRA");
    RunTicks(1);
    EXPECT_EQ(w.FrameCounter, 0);
    EXPECT_TRUE(w.CheatBuffer.Empty());
    EXPECT_EQ(w.ViewWidth, FlowWidth);
    EXPECT_EQ(w.FollowedSlot, 0);
}

// The steps of a play tick run in one order for one and two players, and each case below breaks if two
// of them swap: the stairs, the controls, the walk and the stairs delay; the creatures on the light of the
// tick before plus the wake zones; the cooldowns, the pickups, the frame counter, the light rebuilt for
// the frame with the projectiles' flight; the frame; then the deathmatch's return.
TEST_F(FlowTest, PlayTickStepsRunInOneOrderForBothKindsOfGame)
{
    struct Case {
        const char* rule;
        bool twoOnly;
        std::function<void(WorldState&, bool two)> set;
        std::function<void(const WorldState&, bool two)> check;
    };
    const PlayerKeys& keys = KeysOfPlayer[0];
    const auto start = [this](int player) {
        MakeLevel(true);
        return w.ObjectTable[player]; // facing down; player 1 on field (50, 50), player 2 on (20, 80)
    };
    const GameObject one = start(0);
    const GameObject two = start(1);
    const Case cases[] = {
        {"the stairs come before the stairs delay: the wait a message starts is one tick shorter after it", false,
         [](WorldState& v, bool) { SetTile(v, 49, 50, TileStairs); },
         [](const WorldState& v, bool) { EXPECT_EQ(v.Players[0].stairsDelay, StairsWait - 1); }},
        {"the walk comes before the pickups: an item reached by this tick's step is taken in it", false,
         [&](WorldState& v, bool) {
             v.KeyState[keys.forward] = 1;
             GameObject& gold = v.ObjectTable[2];
             gold.active = 1;
             gold.type = gold.frame = TypeGold50;
             gold.x = one.x;
             gold.y = one.y + 34; // 29 px away after a step of 5
         },
         [&](const WorldState& v, bool) {
             EXPECT_EQ(v.ObjectTable[2].active, 0);
             EXPECT_EQ(v.Players[0].score, 50);
         }},
        {"the controls come before the cooldown: a blow's 3 ticks are down to 2 after its own tick", false,
         [&](WorldState& v, bool) { v.KeyState[keys.sword] = 1; },
         [](const WorldState& v, bool) { EXPECT_EQ(v.ObjectTable[0].cooldown, 2); }},
        {"the walk comes before the frame: the view is centred where the step of the last view's player ended", false,
         [](WorldState& v, bool) {
             v.KeyState[KeysOfPlayer[0].forward] = 1;
             v.KeyState[KeysOfPlayer[1].forward] = 1;
         },
         [&](const WorldState& v, bool twoPlayers) {
             const GameObject& was = twoPlayers ? two : one;
             ASSERT_EQ(v.FollowedSlot, twoPlayers ? 1 : 0);
             EXPECT_EQ(v.ObjectTable[v.FollowedSlot].y, was.y + 5);
             EXPECT_EQ(v.ViewWidth, twoPlayers ? FlowWidth / 2 : FlowWidth);
             EXPECT_EQ(v.ViewX, was.x + 4520 - v.ViewWidth / 2);
             EXPECT_EQ(v.ViewY, was.y + 5 - v.ViewHeight / 2);
         }},
        {"the controls come before the projectiles: a fireball flies its first 12 px in the tick it is cast", false,
         [&](WorldState& v, bool) { v.KeyState[keys.cast] = 1; },
         [&](const WorldState& v, bool) {
             const GameObject& ball = v.ObjectTable[2];
             ASSERT_EQ(ball.type, TypeFireball);
             EXPECT_EQ(ball.x, one.x);
             EXPECT_EQ(ball.y, one.y - 30 + 12);
         }},
        {"the creatures come before the frame counter: a fall waits while the counter was even", false,
         [&](WorldState& v, bool) {
             v.FrameCounter = 0;
             GameObject& orc = v.ObjectTable[3];
             orc = one;
             orc.type = TypeOrc;
             orc.frame = TypeOrc * CellsPerCreature + 24;
             orc.health = 0;
             orc.col = one.col + 2;
         },
         [](const WorldState& v, bool) {
             EXPECT_EQ(v.ObjectTable[3].frame, TypeOrc * CellsPerCreature + 24);
             EXPECT_EQ(v.FrameCounter, 1);
         }},
        {"the creatures come before the light is rebuilt: a creature far off acts on last tick's light", false,
         [&](WorldState& v, bool) {
             std::memset(v.LightMap, Unlit, sizeof v.LightMap);
             SetLight(v, 70, 70, 1);
             GameObject& orc = v.ObjectTable[4];
             orc = one;
             orc.type = TypeOrc;
             orc.row = orc.col = 70;
             orc.cooldown = 5;
         },
         [](const WorldState& v, bool) {
             EXPECT_EQ(v.ObjectTable[4].cooldown, 4);
             EXPECT_EQ(LightAt(v, 70, 70), Unlit) << "the frame's light is rebuilt afterwards";
         }},
        {"the frame comes before the deathmatch's return: the fallen player is drawn where he fell", true,
         [](WorldState& v, bool) {
             v.Deathmatch = 1;
             v.ObjectTable[1].active = 0;
             v.ObjectTable[1].health = 0;
         },
         [&](const WorldState& v, bool) {
             EXPECT_EQ(v.ObjectTable[1].active, 1) << "back in the same tick";
             EXPECT_EQ(v.ViewX, two.x + 4520 - v.ViewWidth / 2);
             EXPECT_EQ(v.ViewY, two.y - v.ViewHeight / 2);
         }},
    };
    for (bool twoPlayers : {false, true}) {
        for (const Case& c : cases) {
            if (c.twoOnly && !twoPlayers)
                continue;
            SCOPED_TRACE(std::string(twoPlayers ? "two players: " : "one player: ") + c.rule);
            MakeLevel(twoPlayers);
            SetTile(w, 49, 50, TileFloor0);
            for (PlayerState& ps : w.Players)
                ps.score = ps.stairsDelay = 0;
            c.set(w, twoPlayers);
            RunTicks(1);
            c.check(w, twoPlayers);
        }
    }
}

// The play ticks count the frames 0 to 15 and start again: a period of 16 ticks.
TEST_F(OnePlayerTickTest, FrameCounterHasA16TickPeriod)
{
    SetTile(w, 49, 50, 0);
    w.FrameCounter = 0;
    std::string seen;
    for (int i = 0; i < 33; ++i) {
        RunTicks(1);
        seen += std::to_string(w.FrameCounter) + " ";
    }
    EXPECT_EQ(seen, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0 1 ");
}

// Every climb up to level 15 loads the next level and shows its briefing; only the climb out of level 15
// ends the game.
TEST_F(OnePlayerTickTest, ClimbsLoadLevelsUpToFifteen)
{
    struct Case {
        uint8_t from;
        uint8_t state;
    };
    const Case cases[] = {{13, StateBriefing}, {14, StateBriefing}, {15, StateEnding}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.from));
        MakeLevel(false);
        SetTile(w, 49, 50, 13);
        w.LevelNumber = c.from;
        w.Players[0].hasKey = 1;
        w.Players[0].stairsDelay = 0;
        platform.QueueAnswer(true);
        RunTicks(1);
        EXPECT_EQ(w.LevelNumber, c.from + 1);
        EXPECT_EQ(w.GameState, c.state);
        if (c.state == StateBriefing) {
            EXPECT_EQ(w.Players[0].hasKey, 0) << "the new level was loaded";
            EXPECT_NE(platform.caption.find("Emberkeep ["), std::string::npos);
        }
    }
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
        const RandomState before = g.musicRecord.tunes;
        RunTicks(1);
        EXPECT_EQ(audio.OpenTrack(), "sound/brief.mid");
        // The tune is drawn only when one is due.
        EXPECT_EQ(std::memcmp(&before, &g.musicRecord.tunes, sizeof before), 0);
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
