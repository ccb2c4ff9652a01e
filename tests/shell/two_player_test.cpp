// The two-player tick: the texts over each half of a cooperative game, its end, and the deathmatch's
// respawn with the dropped key and the standing.
#include <cstring>
#include <string>
#include <vector>

#include "shell/flow_world.h"
#include "shell/input/input.h"
#include "shell/screens/timer_tick.h"
#include "sim/deathmatch.h"
#include "sim/game_over.h"
#include "world/cp1252.h"
#include "world/field.h"
#include "world/io_error.h"
#include "world/tiles.h"

namespace ek::test {
namespace {

using TwoPlayerTest = FlowTest;

std::string Banner(const WorldState& w, int viewer)
{
    const char* text = HalfBanner(w, viewer);
    return text ? text : "";
}

TEST_F(TwoPlayerTest, BannersPerHalf)
{
    struct Case {
        int32_t health1, health2;
        uint8_t deathmatch;
        const char* right; // player 1's half
        const char* left;  // player 2's half
    };
    const Case cases[] = {
        {100, 100, 0, "", ""},
        {100, 0, 0, "FRIEND LOST", "GAME OVER"},
        {-5, 100, 0, "GAME OVER", "FRIEND LOST"},
        {0, -1, 0, "GAME OVER", "GAME OVER"},
        {100, 0, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health1) + "/" + std::to_string(c.health2));
        MakeLevel(true);
        w.ObjectTable[0].health = c.health1;
        w.ObjectTable[1].health = c.health2;
        w.Deathmatch = c.deathmatch;
        EXPECT_EQ(Banner(w, 0), c.right);
        EXPECT_EQ(Banner(w, 1), c.left);
    }
}

// Player 1 is shown on the right half, player 2 on the left; the game ends 31 ticks after a death and
// enters both players' results.
TEST_F(TwoPlayerTest, CooperativeGameEndsAfterFriendIsLost)
{
    MakeLevel(true);
    w.ObjectTable[1].health = 0;
    w.Players[0].score = 50000;
    w.Players[1].score = 40000;
    RunTicks(1);
    ASSERT_EQ(platform.presents, 2);
    EXPECT_EQ(platform.presentXs[0], FlowWidth / 2);
    EXPECT_EQ(platform.presentXs[1], 0);
    EXPECT_EQ(w.ViewWidth, FlowWidth / 2);
    RunTicks(29);
    EXPECT_EQ(w.GameState, StatePlayingTwo);
    RunTicks(1);
    EXPECT_EQ(w.GameState, StateHiscores);
    EXPECT_EQ(w.ViewWidth, FlowWidth);
    EXPECT_EQ(w.Hiscores[0].name.View(), "Eins");
    EXPECT_EQ(w.Hiscores[1].name.View(), "Zwei");
}

// A player killed with the key drops it 30 px above the place of death, comes back with full health
// somewhere on the floor, and the other scores.
TEST_F(TwoPlayerTest, DeathmatchRespawnDropsKey)
{
    MakeLevel(true);
    w.Deathmatch = 1;
    GameObject& p1 = w.ObjectTable[0];
    p1.active = 0; // the slot a killed player leaves to his corpse
    p1.health = -3;
    p1.frame = 24;
    w.Players[0].hasKey = 1;
    w.Players[0].mana = 5;
    const GameObject fallen = p1;
    // The key's slot last held a shaman that hunted player 2; the key takes it like any new object.
    GameObject& old = w.ObjectTable[2];
    old.type = TypeShaman;
    old.target = 1;
    old.health = -4;
    RunTicks(1);

    const GameObject& key = w.ObjectTable[2];
    EXPECT_EQ(key.active, 1);
    EXPECT_EQ(key.type, TypeKey);
    EXPECT_EQ(key.frame, TypeKey);
    EXPECT_EQ(key.health, 100);
    EXPECT_EQ(key.strength, 0);
    EXPECT_EQ(key.target, NoTarget);
    EXPECT_EQ(key.row, fallen.row);
    EXPECT_EQ(key.col, fallen.col);
    EXPECT_EQ(key.x, fallen.x);
    EXPECT_EQ(key.y, fallen.y - 30);
    EXPECT_EQ(p1.active, 1);
    EXPECT_EQ(p1.health, 100);
    EXPECT_EQ(p1.strength, 10);
    EXPECT_EQ(w.Players[0].mana, 100);
    EXPECT_EQ(w.Players[0].hasKey, 0);
    EXPECT_TRUE(p1.row != fallen.row || p1.col != fallen.col);
    EXPECT_EQ(w.Players[1].score, 1);
    EXPECT_EQ(LastMessage(), "DEATHMATCH-Stand: 0:1 für Zwei.");
    EXPECT_EQ(w.GameState, StatePlayingTwo);
}

TEST_F(TwoPlayerTest, DeathmatchStandingTexts)
{
    struct Case {
        uint16_t s1, s2;
        const char* text;
    };
    const Case cases[] = {
        {2, 2, "DEATHMATCH-Stand: 2:2 Gleichstand."},
        {3, 1, "DEATHMATCH-Stand: 3:1 für Jörg."},
        {0, 10, "DEATHMATCH-Stand: 0:10 für Zwei."},
    };
    MakeLevel(true);
    w.Players[0].name.Set(Utf8ToCp1252("Jörg"));
    for (const Case& c : cases) {
        w.Players[0].score = c.s1;
        w.Players[1].score = c.s2;
        EXPECT_EQ(DeathmatchStanding(w).View(), c.text);
    }
}

// Both players below the stairs with their keys: player 1 is asked first. Only player 1's climb is heard,
// either climb scores three in a deathmatch, and a friend who fell stays out of the next level.
class TwoPlayerStairsTest : public FlowTest {
protected:
    void StandBothAtTheStairs(uint8_t deathmatch)
    {
        MakeLevel(true);
        std::memset(w.TileMap, 0, sizeof w.TileMap); // plain floor again after a level was loaded
        w.Deathmatch = deathmatch;
        w.Players[0].stairsDelay = 0;
        w.Players[1].stairsDelay = 0;
        w.PendingPriority = 0;
        SetTile(w, 49, 50, TileStairs); // above player 1 at (50, 50)
        SetTile(w, 19, 80, TileStairs); // above player 2 at (20, 80)
        w.Players[0].hasKey = 1;
        w.Players[1].hasKey = 1;
        w.Players[0].score = 10;
        w.Players[1].score = 20;
    }

    bool Heard(const char* path) const
    {
        for (const PlayedSound& s : audio.effects)
            if (s.file == path)
                return true;
        return false;
    }
};

TEST_F(TwoPlayerStairsTest, PlayerOneIsAskedFirst)
{
    struct Case {
        const char* name;
        uint8_t deathmatch;
        bool friendFell;
        std::vector<bool> answers;
        size_t questions;
        uint8_t level;
        uint16_t score1, score2;
        bool selectHeard;
    };
    const Case cases[] = {
        {"player 1 climbs", 0, false, {true}, 1, 4, 10, 20, true},
        {"player 2 climbs", 0, false, {false, true}, 2, 4, 10, 20, false},
        {"both stay", 0, false, {false, false}, 2, 3, 10, 20, false},
        {"deathmatch, player 1 climbs", 1, false, {true}, 1, 4, 13, 20, true},
        {"deathmatch, player 2 climbs", 1, false, {false, true}, 2, 4, 10, 23, false},
        {"friend fell", 0, true, {true}, 1, 4, 10, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandBothAtTheStairs(c.deathmatch);
        if (c.friendFell)
            w.ObjectTable[1].health = 0;
        platform.windows.clear();
        audio.effects.clear();
        for (bool a : c.answers)
            platform.QueueAnswer(a);
        RunTicks(1);
        EXPECT_EQ(platform.Shown(WindowKind::Question).size(), c.questions);
        EXPECT_EQ(platform.UnusedAnswers(), 0);
        EXPECT_EQ(w.LevelNumber, c.level);
        EXPECT_EQ(w.GameState, c.level == 3 ? StatePlayingTwo : StateBriefing);
        EXPECT_EQ(w.Players[0].score, c.score1);
        EXPECT_EQ(w.Players[1].score, c.score2);
        EXPECT_EQ(Heard("sound/select.wav"), c.selectHeard);
        if (c.level == 4) {
            EXPECT_EQ(w.Players[0].hasKey, 0);
            EXPECT_EQ(w.Players[1].hasKey, 0);
            OnCharacter(g, U' '); // the briefing is left
            EXPECT_EQ(w.GameState, c.friendFell ? StatePlaying : StatePlayingTwo);
        }
    }
}

// A level that cannot be read is reported and leaves the game as it was: the climb's points too.
TEST_F(TwoPlayerStairsTest, UnreadableNextLevelTakesBackTheClimbsPoints)
{
    ScratchDir dir;
    WorkingDirectory cwd(dir.File(""));
    StandBothAtTheStairs(1);
    platform.QueueAnswer(true);
    EXPECT_THROW(RunTicks(1), IoError);
    EXPECT_EQ(w.LevelNumber, 3);
    EXPECT_EQ(w.Players[0].score, 10);
    EXPECT_EQ(w.GameState, StatePlayingTwo);
    EXPECT_TRUE(platform.timerRunning);
}

// Player 1 finishes the last level: player 2 is not asked any more, the ending gets the whole paint
// box, and its first tick comes one timer event later (its state is tested before the two-player one).
TEST_F(TwoPlayerStairsTest, EndingFollowsOneTimerEventLater)
{
    StandBothAtTheStairs(1);
    w.LevelNumber = 15;
    platform.QueueAnswer(true);
    platform.QueueAnswer(true);
    RunTicks(1);
    EXPECT_EQ(platform.Shown(WindowKind::Question).size(), 1u);
    EXPECT_EQ(w.Players[0].score, 13);
    EXPECT_EQ(w.Players[1].score, 20);
    EXPECT_EQ(w.LevelNumber, 16);
    EXPECT_EQ(w.GameState, StateEnding);
    EXPECT_EQ(w.ViewWidth, FlowWidth);
    EXPECT_EQ(w.TextScrollY, FlowHeight - 200);
    EXPECT_EQ(platform.presents, 2); // the two halves, nothing of the ending yet
    RunTicks(1);
    EXPECT_EQ(platform.presents, 3);
    EXPECT_NE(w.TextScrollY, FlowHeight - 200);
}

// A fallen player comes back however he fell; the key goes with him when no slot is left for it.
TEST_F(TwoPlayerTest, RespawnWhateverTheTableHolds)
{
    struct Case {
        const char* name;
        uint8_t active;
        int32_t health;
        bool tableFull;
        bool respawns;
        bool keyDropped;
    };
    const Case cases[] = {
        {"corpse moved away", 0, -3, false, true, true},
        {"no room for the corpse", 1, 0, false, true, true},
        {"no room for the key", 0, -3, true, true, false},
        {"alive", 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel(true);
        w.Deathmatch = 1;
        if (c.tableFull)
            for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
                w.ObjectTable[s].active = 1;
                w.ObjectTable[s].type = TypeKey + 1;
            }
        w.Players[0].score = 0;
        GameObject& p2 = w.ObjectTable[1];
        p2.active = c.active;
        p2.health = c.health;
        w.Players[1].hasKey = 1;
        RespawnFallenPlayer(w, 1);
        EXPECT_EQ(p2.active, 1);
        EXPECT_EQ(p2.health, c.respawns ? 100 : c.health);
        EXPECT_EQ(w.Players[1].hasKey, c.respawns ? 0 : 1);
        EXPECT_EQ(w.Players[0].score, c.respawns ? 1 : 0);
        EXPECT_EQ(w.ObjectTable[FirstFreeSlot].type == TypeKey, c.keyDropped);
    }
}

} // namespace
} // namespace ek::test
