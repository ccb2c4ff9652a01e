// Keys and clicks: the held-key table, leaving the briefing, changing spells and the cheat codes.
#include <string>

#include "shell/flow_world.h"
#include "shell/input/input.h"
#include "shell/screens/timer_tick.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/player_keys.h"

namespace ek::test {
namespace {

using InputTest = FlowTest;

TEST_F(InputTest, KeyTableTakesOnlyCodesBelow255)
{
    for (int32_t key : {-1, 255, 256, 100000})
        OnKeyDown(g, key);
    for (int k = 0; k < KeyCodes; ++k)
        ASSERT_EQ(w.KeyState[k], 0) << k;
    OnKeyDown(g, 254);
    OnKeyDown(g, KeyCtrl);
    EXPECT_EQ(w.KeyState[254], 1);
    OnKeyUp(g, KeyCtrl);
    EXPECT_EQ(w.KeyState[KeyCtrl], 0);
    EXPECT_EQ(w.KeyState[254], 1);
}

// The key that ends the briefing starts play and is the first character of the new cheat buffer; the
// Enter and Q held since before the briefing are forgotten, so the spells stay.
TEST_F(InputTest, KeyLeavingBriefingStartsPlayAndFeedsCheatBuffer)
{
    MakeLevel(true);
    w.KeyState[KeysOfPlayer[0].nextSpell] = 1;
    w.KeyState[KeysOfPlayer[1].nextSpell] = 1;
    w.GameState = StateBriefing;
    OnKeyDown(g, 'B');
    OnCharacter(g, U'b');
    EXPECT_EQ(w.GameState, StatePlayingTwo);
    EXPECT_EQ(w.CheatBuffer.View(), "B");
    EXPECT_EQ(w.CheatTimeout, 10);
    EXPECT_EQ(w.KeyState[KeyEnter], 0);
    EXPECT_EQ(w.Players[0].spell, 0);
    EXPECT_EQ(w.Players[1].spell, 0);
    EXPECT_EQ(audio.OpenTrack(), "sound/dungeon.mid");
    EXPECT_EQ(w.PendingSound.View(), "select.wav");
}

// "TASTE ODER KLICK FÜR WEITER": the keys that type nothing leave the briefing as well, and none of
// them is held in the play that begins.
TEST_F(InputTest, EveryKeyLeavesTheBriefing)
{
    struct Case {
        const char* name;
        int32_t code;
    };
    const Case cases[] = {{"cursor left", KeyLeft}, {"cursor up", KeyUp}, {"cursor right", KeyRight},
                          {"cursor down", KeyDown}, {"Ctrl", KeyCtrl},    {"Alt", KeyAlt},
                          {"Shift", KeyShift},      {"Enter", KeyEnter},  {"F3", 114}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel(false);
        w.GameState = StateBriefing;
        OnKeyDown(g, c.code);
        EXPECT_EQ(w.GameState, StatePlaying);
        EXPECT_EQ(w.KeyState[c.code], 0);
        EXPECT_EQ(w.PendingSound.View(), "select.wav");
        EXPECT_EQ(audio.OpenTrack(), "sound/dungeon.mid");
        EXPECT_TRUE(w.CheatBuffer.Empty());
        EXPECT_EQ(w.Players[0].spell, 0);
    }
}

// Enter held makes every character a spell change for player 1; Q does so for player 2 only when
// two play.
TEST_F(InputTest, HeldSpellKeysAdvanceSpellOnEveryCharacter)
{
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two players" : "one player");
        MakeLevel(two);
        w.Players[0].spell = 3;
        w.Players[1].spell = 4;
        OnKeyDown(g, KeyEnter);
        OnKeyDown(g, 'Q');
        Type("xyq");
        EXPECT_EQ(w.Players[0].spell, 1); // 3 -> 4 -> 0 -> 1
        EXPECT_EQ(w.Players[1].spell, two ? 2 : 4);
        OnKeyUp(g, KeyEnter);
        OnKeyUp(g, 'Q');
    }
}

TEST_F(InputTest, CheatCodeCountsOnlyAsFirstCharactersAfterPause)
{
    struct Case {
        const char* name;
        std::string before; // typed, then the buffer runs out
        std::string typed;  // typed without a pause
        bool triggers;
    };
    const Case cases[] = {
        {"after a pause", "x", "brav", true},
        {"after an x", "", "xbrav", false},
        {"capitals", "", "BRAV", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel(false);
        w.ObjectTable[0].health = 40;
        Type(c.before);
        RunTicks(11);
        Type(c.typed);
        EXPECT_EQ(w.ObjectTable[0].health == 100, c.triggers);
        EXPECT_EQ(w.ObjectTable[0].strength == 100, c.triggers);
        EXPECT_EQ(LastMessage() == "Megacheat!", c.triggers);
        if (c.triggers) {
            EXPECT_TRUE(w.CheatBuffer.Empty());
        }
    }
}

TEST_F(InputTest, OtherCheatCodes)
{
    MakeLevel(true);
    w.ObjectTable[0].active = 0;
    w.ObjectTable[0].health = -4;
    Type("glom");
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(w.ObjectTable[p].type, TypeFlyingDemon);
        EXPECT_EQ(w.ObjectTable[p].frame, 57);
        EXPECT_EQ(w.ObjectTable[p].health, 100);
    }
    EXPECT_EQ(w.ObjectTable[0].active, 1);
    EXPECT_EQ(LastMessage(), "Verwandlungscheat");

    Type("qvis");
    EXPECT_EQ(w.DebugMode, 1);
    EXPECT_EQ(LastMessage(), "Debug-Modus: AN");
    Type("qvis");
    EXPECT_EQ(w.DebugMode, 0);
    EXPECT_EQ(LastMessage(), "Debug-Modus: AUS");

    w.Hiscores[0].score = 9;
    Type("purge");
    EXPECT_EQ(w.Hiscores[0].score, 1133);
    EXPECT_EQ(LastMessage(), "Alle HiScores wurden gelöscht.");
    EXPECT_EQ(w.PendingSound.View(), "heal.wav");
}

// Outside play nothing is appended; umlauts are stored as Windows-1252 and not upper-cased.
TEST_F(InputTest, CheatBufferOnlyDuringPlay)
{
    MakeLevel(false);
    w.GameState = StateTitle;
    Type("brav");
    EXPECT_TRUE(w.CheatBuffer.Empty());
    w.GameState = StatePlaying;
    OnCharacter(g, U'ä');
    OnCharacter(g, U'\u4e2d');
    EXPECT_EQ(w.CheatBuffer.View(), Utf8ToCp1252("ä?"));
}

TEST_F(InputTest, LevelJump)
{
    struct Case {
        const char* typed;
        bool answer;
        uint8_t state;
        uint8_t level;
        const char* question; // nullptr: none asked
        const char* message;  // last message line afterwards
    };
    const Case cases[] = {
        {"hopz16", true, StateEnding, 16, "Hopz: Wirklich zur Ebene 16 hinaufsteigen?", ""},
        {"hopz99", true, StateEnding, 99, "Hopz: Wirklich zur Ebene 99 hinaufsteigen?", ""},
        {"hopz02", false, StatePlaying, 3, "Hopz: Wirklich zur Ebene 02 hinaufsteigen?", ""},
        {"hopzab", true, StatePlaying, 3, nullptr, "Ebene \"AB\" gibt es nicht."},
        {"hopz00", true, StatePlaying, 3, nullptr, "Ebene \"00\" gibt es nicht."},
        {"hopz-1", true, StatePlaying, 3, nullptr, "Ebene \"-1\" gibt es nicht."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MakeLevel(false);
        for (MessageText& line : w.MessageLine)
            line.Clear();
        platform.windows.clear();
        if (c.question)
            platform.QueueAnswer(c.answer);
        Type(c.typed);
        EXPECT_EQ(w.GameState, c.state);
        EXPECT_EQ(w.LevelNumber, c.level);
        EXPECT_EQ(LastMessage(), c.message);
        const std::vector<std::string> questions = platform.Shown(WindowKind::Question);
        if (c.question) {
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0], c.question);
            EXPECT_FALSE(platform.TimerDuringModal()[0]);
            EXPECT_EQ(w.Players[0].stairsDelay, 15);
        } else {
            EXPECT_TRUE(questions.empty());
        }
        EXPECT_TRUE(platform.timerRunning);
    }
}

// A jump to a level that cannot be read is reported and leaves the game where it was: level number,
// state and players (the level is loaded before anything of the jump is taken).
TEST_F(InputTest, LevelJumpToUnreadableLevelKeepsTheGame)
{
    ScratchDir dir;
    WorkingDirectory cwd(dir.File(""));
    MakeLevel(false);
    const PlayerState before = w.Players[0];
    platform.QueueAnswer(true);
    EXPECT_THROW(Type("hopz05"), IoError);
    EXPECT_EQ(w.LevelNumber, 3);
    EXPECT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(w.Players[0].score, before.score);
    EXPECT_EQ(w.Players[0].hasKey, before.hasKey);
    EXPECT_TRUE(platform.timerRunning);
}

// A click in the credits opens the new game and, once it is confirmed, also leaves the briefing at
// once; a key press in the credits stops at the briefing.
TEST_F(InputTest, ClickInCreditsSkipsFirstBriefing)
{
    ScratchDir dir;
    NewGameSettings settings;
    settings.ownLevel = true;
    settings.mapLabel = dir.File("probe.map");
    WriteFloorLevel(settings.mapLabel);

    w.GameState = StateCredits;
    platform.QueueNewGame(settings);
    OnPaintBoxClick(g);
    EXPECT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(audio.OpenTrack(), "sound/dungeon.mid");

    w.GameState = StateCredits;
    platform.QueueNewGame(settings);
    OnCharacter(g, U' ');
    EXPECT_EQ(w.GameState, StateBriefing);
    EXPECT_EQ(audio.OpenTrack(), "sound/brief.mid");
}

} // namespace
} // namespace ek::test
