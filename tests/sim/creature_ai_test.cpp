// The creatures' tick: whom they choose, how they turn and sweep around walls, and falling and rising.
#include <gtest/gtest.h>

#include "sim/creature_ai.h"
#include "sim/movement.h"
#include "sim_world.h"
#include "world/tiles.h"

namespace ek {
namespace {

TEST(CreatureAi, VictimParityBetweenPlayers)
{
    struct Case {
        int slot;
        bool firstPlayerLit;
        int expect;
    };
    // With both players lit the creature's slot decides: even slots take player 1 (index 0), odd
    // ones player 2. Slot 4 is even, but player 1 stands in the dark there, so the orc takes
    // player 2.
    const Case cases[] = {{2, true, 0}, {3, true, 1}, {4, false, 1}, {9, true, 1}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        const GameObject& p1 = PlaceOnField(*w, 0, TypeHero, 20, 20);
        PlaceOnField(*w, 1, TypeWarrioress, 20, 21);
        if (!c.firstPlayerLit)
            SetLight(*w, p1.row, p1.col, Unlit);
        GameObject& orc = PlaceOnField(*w, c.slot, TypeOrc, 22, 22);
        UpdateCreatures(*w);
        EXPECT_EQ(orc.target, c.expect) << "slot " << c.slot;
        EXPECT_EQ(Pending(*w), "orc1.wav");
        EXPECT_EQ(w->PendingPriority, 3);
    }
}

TEST(CreatureAi, VictimsByRaceAndLight)
{
    auto w = MakeWorld();
    PlaceOnField(*w, 0, TypeHero, 20, 20);
    GameObject& hero = PlaceOnField(*w, 2, TypeHero, 20, 22);
    GameObject& orc = PlaceOnField(*w, 4, TypeOrc, 22, 20);
    UpdateCreatures(*w);
    EXPECT_EQ(hero.target, 4); // a hero spares a "Krieger" but not the orc beside him
    // The orc finds its victim in the same tick, but an orc's cry has only priority 3, so the
    // hero's 4 keeps the pending place.
    EXPECT_EQ(Pending(*w), "palad1.wav");
    EXPECT_EQ(w->PendingPriority, 4);
    EXPECT_EQ(orc.target, 0);

    // On a dark field a creature does nothing at all.
    auto d = MakeWorld();
    PlaceOnField(*d, 0, TypeWarrioress, 20, 20);
    GameObject& idle = PlaceOnField(*d, 2, TypeHero, 20, 22);
    // A running cooldown shows that the tick is skipped before the countdown: in the light 5 would
    // become 4.
    idle.cooldown = 5;
    SetLight(*d, idle.row, idle.col, Unlit);
    UpdateCreatures(*d);
    EXPECT_EQ(idle.target, NoTarget);
    EXPECT_EQ(idle.cooldown, 5);
}

TEST(CreatureAi, WarCryByRace)
{
    struct Case {
        uint8_t type;
        const char* cry;
        int priority;
    };
    const Case cases[] = {
        {TypeHero, "palad1.wav", 4}, {TypeWarrioress, "amazon1.wav", 4}, {TypeFlyingDemon, "dwarf1.wav", 4},
        {TypeOrc, "orc1.wav", 3},    {TypeShaman, "goblin1.wav", 3},     {TypeLavaDemon, "fimir1.wav", 3},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that a pending cry of priority 4 cannot hold off a later
        // one of 3.
        auto w = MakeWorld();
        const uint8_t prey = c.type == TypeOrc ? TypeShaman : TypeOrc;
        PlaceOnField(*w, 0, prey, 20, 20);
        GameObject& hunter = PlaceOnField(*w, 2, c.type, 22, 22);
        UpdateCreatures(*w);
        EXPECT_EQ(hunter.target, 0) << int(c.type);
        EXPECT_EQ(Pending(*w), c.cry);
        EXPECT_EQ(w->PendingPriority, c.priority) << c.cry;
    }
}

TEST(CreatureAi, CooldownTickDoesNothingElse)
{
    // The victim stands in reach: only a creature free of its cooldown strikes.
    struct Case {
        uint8_t cooldown;
        int32_t health;
        int frameAfter;
        uint8_t cooldownAfter;
    };
    // Each type has 28 frames. Those from 16 on are the striking poses, one per facing, here
    // facing 2; 8 less is frame 10 of the orc, the same facing out of the strike.
    const int strike = TypeOrc * 28 + 16 + 2;
    const Case cases[] = {
        {1, 50, strike - 8, 0}, // the pose ends as the cooldown runs out
        {2, 50, strike, 1},
        {1, 0, strike, 0}, // the dead keep their frame
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& victim = PlaceOnField(*w, 0, TypeHero, 20, 20);
        GameObject& orc = PlaceAt(*w, 2, TypeOrc, victim.x + 10, victim.y, 2, c.health);
        orc.frame = uint8_t(strike);
        orc.cooldown = c.cooldown;
        orc.target = 0;
        UpdateCreatures(*w);
        EXPECT_EQ(orc.frame, c.frameAfter) << int(c.cooldown) << " " << c.health;
        EXPECT_EQ(orc.cooldown, c.cooldownAfter);
        // The case with cooldown 1 matters most: the orc comes free in this very tick and still
        // may not strike before the next one.
        EXPECT_EQ(victim.health, 100);
        EXPECT_EQ(orc.target, 0);
        EXPECT_EQ(w->PendingPriority, 0);
    }
}

TEST(CreatureAi, DeadVictimInReachIsDroppedWithoutABlow)
{
    // Killed by a projectile: still in its slot, with no fallen frame yet.
    auto w = MakeWorld();
    GameObject& victim = PlaceOnField(*w, 7, TypeShaman, 20, 20, 0, -5);
    SetLight(*w, victim.row, victim.col, Unlit); // keep it from falling and from being chosen again
    GameObject& orc = PlaceAt(*w, 2, TypeOrc, victim.x + 10, victim.y);
    orc.target = 7;
    UpdateCreatures(*w);
    EXPECT_EQ(orc.target, NoTarget);
    // A blow would have left a cooldown of 3, so 0 shows that the dead victim was dropped before
    // any strike.
    EXPECT_EQ(orc.cooldown, 0);
    EXPECT_EQ(victim.health, -5);
    EXPECT_EQ(w->PendingPriority, 0);
}

TEST(CreatureAi, SightAndReachBoxes)
{
    struct Case {
        uint8_t type;
        int dx, dy;
        bool sees, reaches;
    };
    // Sight is a box, less than 200 px sideways and less than 300 px up or down, so 250 is seen
    // below but not beside. Reach is a square that depends on the type: less than 30 px for the
    // orc, less than 200 for the shaman.
    const Case cases[] = {
        {TypeOrc, 199, 0, true, false},    {TypeOrc, 200, 0, false, false}, {TypeOrc, 250, 0, false, false},
        {TypeOrc, 0, 250, true, false},    {TypeOrc, 0, 299, true, false},  {TypeOrc, 0, -300, false, false},
        {TypeOrc, 29, -29, true, true},    {TypeOrc, 30, 0, true, false},   {TypeShaman, 199, -199, true, true},
        {TypeShaman, 0, 200, true, false},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        const GameObject& a = PlaceOnField(*w, 2, c.type, 20, 20);
        PlaceAt(*w, 3, TypeHero, a.x + c.dx, a.y + c.dy);
        EXPECT_EQ(CanSee(*w, 2, 3), c.sees) << c.dx << "," << c.dy;
        EXPECT_EQ(InReach(*w, 2, 3), c.reaches) << c.dx << "," << c.dy;
        // Position and type stay as they were; an empty slot must be unseen even inside the box.
        w->ObjectTable[3].active = 0;
        EXPECT_FALSE(CanSee(*w, 2, 3));
    }
}

TEST(CreatureAi, TurnsTowardVictimAtFivePixels)
{
    // (dx, dy) from the creature to its victim; -1 = the facing stays at the start facing 6.
    struct Case {
        int dx, dy;
        int expect;
    };
    // y grows downwards: facing 0 looks down, 2 right, 4 up and 6 left, the odd ones lie between.
    // A diagonal needs more than 5 px on both axes, so (6, 6) gives 1 but (5, 5) still gives 0. At
    // exactly 5 px the sides differ: (-5, -10) turns the orc up, (5, -10) leaves it as it was.
    const Case cases[] = {
        {-5, -10, 4}, {2, 10, 0},  {5, -10, -1}, {3, 3, -1}, {5, 0, 2},   {-5, 0, 6},
        {5, 5, 0},    {-5, -5, 4}, {6, 6, 1},    {6, -6, 3}, {-6, -6, 5}, {-6, 6, 7},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& orc = PlaceOnField(*w, 2, TypeOrc, 20, 20, 6);
        GameObject& victim = PlaceAt(*w, 3, TypeShaman, orc.x + c.dx, orc.y + c.dy);
        // During its cooldown the shaman only counts down, so it stays at the offset under test.
        victim.cooldown = 50;
        orc.target = 3;
        UpdateCreatures(*w);
        EXPECT_EQ(Facing(orc), c.expect < 0 ? 6 : c.expect) << c.dx << "," << c.dy;
        EXPECT_EQ(orc.cooldown, 3) << "in reach, so it strikes";
    }
}

TEST(CreatureAi, StuckSweepTurnsAwayFromTheWall)
{
    // The orc stands at (107, 344), in field (10, 8), right by the corner of four fields, so that its
    // 4-px steps reach different fields by facing: 2 reaches (11, 7), 0 and 1 reach (11, 8), 3 and 4
    // reach (10, 7), the rest stay in (10, 8). All of those are walls except the one opened per case.
    // A hero up and to the left turns the orc to facing 5 first, one straight above to facing 4.
    struct Case {
        const char* what;
        int32_t heroX;
        int openRow, openCol;
        int expectFacing;
        bool moves;
        uint8_t cooldown;
        int32_t steps;
    };
    // Facings rise counter-clockwise. In the first case 5 is blocked, then 4, 3 and 2 are tried
    // and 2 gets through; blocked steps count too, which makes four. The second goes 5, 6, 7, 0.
    // The last starts at 4 and needs 5, 6, 7 and 0: the fourth try ends the sweep, so the orc has
    // moved and yet gets its old facing 3 and a cooldown of 2.
    const Case cases[] = {
        {"right side open: clockwise to 2", 7, 11, 7, 2, true, 0, 4},
        {"right side walled: counter-clockwise to 0", 7, 11, 8, 0, true, 0, 4},
        {"walled in: four tries and back to the old facing", 7, -1, -1, 3, false, 2, 5},
        {"through on the fourth try: waits all the same", 107, 11, 8, 3, true, 2, 5},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        // The orc's own field becomes a wall as well; otherwise a step at facing 5, 6 or 7, which
        // stays inside it, would succeed and no sweep would begin.
        for (int r = 8; r <= 12; ++r)
            for (int col = 6; col <= 10; ++col)
                SetTile(*w, r, col, TileWallA);
        SetTile(*w, c.openRow, c.openCol, TileFloor0);
        // 100 px off on one or both axes is within sight but beyond the orc's reach of 30, so it
        // walks instead of striking.
        PlaceAt(*w, 0, TypeHero, c.heroX, 244);
        GameObject& orc = PlaceAt(*w, 2, TypeOrc, 107, 344, 3);
        ASSERT_EQ(orc.row, 10);
        ASSERT_EQ(orc.col, 8);
        UpdateCreatures(*w);
        EXPECT_EQ(orc.x != 107 || orc.y != 344, c.moves) << c.what;
        EXPECT_EQ(Facing(orc), c.expectFacing) << c.what;
        EXPECT_EQ(orc.cooldown, c.cooldown) << c.what;
        EXPECT_EQ(orc.stepCount, c.steps) << c.what;
    }
}

TEST(CreatureAi, VictimKilledIsDroppedByAllPursuers)
{
    auto w = MakeWorld();
    // Health 3 lets a single blow kill, and the cooldown below keeps the victim from acting first.
    GameObject& victim = PlaceOnField(*w, 10, TypeOrc, 20, 20, 0, 3);
    victim.cooldown = 50;
    GameObject& killer = PlaceAt(*w, 2, TypeHero, victim.x + 10, victim.y);
    GameObject& far1 = PlaceAt(*w, 4, TypeHero, victim.x + 150, victim.y);
    GameObject& far2 = PlaceAt(*w, 12, TypeHero, victim.x - 150, victim.y);
    killer.target = far1.target = far2.target = 10;
    UpdateCreatures(*w);
    EXPECT_EQ(killer.target, NoTarget);
    EXPECT_EQ(far1.target, NoTarget);
    EXPECT_EQ(far2.target, NoTarget);
    // Had this hero's turn come with the target still set, he would have taken a step. The kill
    // must therefore clear every pursuer's target at once, not when each one next looks at its
    // victim.
    EXPECT_EQ(far1.x, victim.x + 150) << "no one left to chase";
    // The corpse moves to another slot: 10 becomes free, and 100 carries the type on with frame
    // 24, the first of the fall.
    EXPECT_EQ(w->ObjectTable[10].active, 0);
    EXPECT_EQ(w->ObjectTable[100].type, TypeOrc);
    EXPECT_EQ(w->ObjectTable[100].frame, TypeOrc * 28 + 24);
}

TEST(CreatureAi, LavaDemonFallsWaitsAndRises)
{
    auto w = MakeWorld();
    GameObject& demon = PlaceOnField(*w, 2, TypeLavaDemon, 20, 20, 0, 0);
    const int base = TypeLavaDemon * 28;
    demon.frame = uint8_t(base + 3); // killed by a projectile: no fallen frame yet
    auto tick = [&] {
        // Back to 0, so that a sound left from an earlier tick does not hold off this tick's.
        w->PendingPriority = 0;
        UpdateCreatures(*w);
        // The fall advances only on odd counter values; with a counter standing at 0 the demon
        // would never reach frame 27.
        w->FrameCounter = uint8_t((w->FrameCounter + 1) % 16);
    };
    int ticks = 0;
    // The bound of 20 makes a demon that never falls fail the assertion below instead of hanging
    // the test.
    while (demon.frame != base + 27 && ticks < 20) {
        tick();
        ++ticks;
    }
    ASSERT_EQ(demon.frame, base + 27);
    EXPECT_EQ(demon.cooldown, 100);
    EXPECT_EQ(demon.strength, 254);

    // Darkness stops the clock.
    SetLight(*w, demon.row, demon.col, Unlit);
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_EQ(demon.cooldown, 100);
    SetLight(*w, demon.row, demon.col, 1);

    // One hundred lit ticks use up exactly the cooldown of 100. The demon still lies on frame 27
    // afterwards, since rising starts only in a later tick.
    for (int i = 0; i < 100; ++i)
        tick();
    EXPECT_EQ(demon.cooldown, 0);
    EXPECT_EQ(demon.frame, base + 27);
    EXPECT_LE(demon.health, 0);

    int cries = 0;
    int framesShown = 0;
    for (ticks = 0; demon.health <= 0 && ticks < 20; ++ticks) {
        const uint8_t before = demon.frame;
        tick();
        cries += Pending(*w) == "fimir2.wav";
        framesShown += demon.frame != before;
    }
    EXPECT_EQ(cries, 1);
    EXPECT_EQ(framesShown, 5); // 26, 25, 24, 23, then standing
    EXPECT_EQ(demon.health, 30);
    EXPECT_EQ(demon.strength, 5);
    EXPECT_EQ(demon.frame, base + 1);
    EXPECT_EQ(demon.target, NoTarget);
}

TEST(CreatureAi, FallRunsOnOddTicksOnly)
{
    auto w = MakeWorld();
    GameObject& orc = PlaceOnField(*w, 2, TypeOrc, 20, 20, 0, 0);
    const int base = TypeOrc * 28;
    orc.frame = uint8_t(base + 24);
    // Ticks 1, 3 and 5 each move the fall on by one frame. Tick 7 is odd too, but 27 is the last
    // frame and stays.
    const int expect[] = {24, 25, 25, 26, 26, 27, 27, 27};
    for (int i = 0; i < 8; ++i) {
        w->FrameCounter = uint8_t(i);
        UpdateCreatures(*w);
        EXPECT_EQ(orc.frame, base + expect[i]) << "tick " << i;
    }
    EXPECT_EQ(orc.cooldown, 0); // only the lava demon waits to rise
    EXPECT_EQ(orc.target, NoTarget);
}

} // namespace
} // namespace ek
