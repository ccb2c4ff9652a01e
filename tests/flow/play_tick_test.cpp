// The one-player tick as the timer runs it: the stairs, the end of the last level, and death.
#include <cstring>
#include <string>

#include "flow/flow_world.h"
#include "shell/timer_tick.h"
#include "world/field.h"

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
    EXPECT_FALSE(platform.timerDuringModal[0]);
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

} // namespace
} // namespace ek::test
