// The two-player tick: the texts over each half of a cooperative game, its end, and the deathmatch's
// respawn with the dropped key and the standing.
#include <string>

#include "flow/flow_world.h"
#include "shell/deathmatch.h"
#include "shell/timer_tick.h"
#include "world/cp1252.h"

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
        const char* right;   // player 1's half
        const char* left;    // player 2's half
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
    ASSERT_EQ(platform.presentXs.size(), 2u);
    EXPECT_EQ(platform.presentXs[0], FlowPlatform::Width / 2);
    EXPECT_EQ(platform.presentXs[1], 0);
    EXPECT_EQ(w.ViewWidth, FlowPlatform::Width / 2);
    RunTicks(29);
    EXPECT_EQ(w.GameState, StatePlayingTwo);
    RunTicks(1);
    EXPECT_EQ(w.GameState, StateHiscores);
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
    p1.active = 0;   // the slot a killed player leaves to his corpse
    p1.health = -3;
    p1.frame = 24;
    w.Players[0].hasKey = 1;
    w.Players[0].mana = 5;
    const GameObject fallen = p1;
    RunTicks(1);

    const GameObject& key = w.ObjectTable[2];
    EXPECT_EQ(key.active, 1);
    EXPECT_EQ(key.type, TypeKey);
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
        EXPECT_EQ(DeathmatchStanding(w), c.text);
    }
}

} // namespace
} // namespace ek::test
