// Walking, turning and collision: the players' keys, step lengths, the field rule and who blocks whom.
#include <gtest/gtest.h>

#include "sim/movement.h"
#include "sim_world.h"
#include "world/player_keys.h"
#include "world/tiles.h"

namespace ek {
namespace {

// A frame is a row of 8 plus the facing. Turning left adds 1 to the facing and turning right takes
// 1 away, wrapping within 0 to 7, and a row above the standing one drops by 8 in the same call. So
// 16 + 2 with the right key gives facing 1 in row 8, which is 9.
TEST(Movement, PlayerTurnKeys)
{
    struct Case {
        int startFrame;
        bool left, right;
        int expectFrame;
    };
    // clang-format off
    const Case cases[] = {
        {0, true, false, 1},   // facing down, turn left: down-right
        {0, false, true, 7},   // facing down, turn right: down-left
        {7, true, false, 0},
        {3, true, true, 3},    // both keys cancel
        {8 + 5, false, false, 5},   // a step frame settles to the standing frame
        {16 + 2, false, true, 9},   // a strike frame comes down one row, turning along with it
        {24 + 3, true, false, 16 + 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20);
        p.frame = uint8_t(c.startFrame);
        w->KeyState[KeyLeft] = c.left;
        w->KeyState[KeyRight] = c.right;
        PlayerControls(*w);
        EXPECT_EQ(p.frame, c.expectFrame) << "start " << c.startFrame;
    }
}

TEST(Movement, RespawnedFallenPlayerGetsUpRowByRow)
{
    // A deathmatch respawn keeps the fallen frame; the controls lower it by 8 a tick, keeping its turns.
    auto w = MakeWorld();
    GameObject& p = PlaceOnField(*w, 1, TypeWarrioress, 20, 20);
    // Each type has 28 frames, so the rows of this figure start at its base; lowering the frame
    // must stop there and not run into the frames of the type before it.
    const int base = TypeWarrioress * 28;
    p.frame = uint8_t(base + 24 + 1);
    // From 24 + 1 the first tick gives 16 + 1, the second also turns and gives 8 + 2, the third
    // reaches standing frame 2, and the fourth must leave it there.
    const int expect[] = {16 + 1, 8 + 2, 2, 2};
    for (int tick = 0; tick < 4; ++tick) {
        w->KeyState[KeysOfPlayer[1].turnLeft] = tick == 1; // once on the way up
        PlayerControls(*w);
        EXPECT_EQ(p.frame, base + expect[tick]) << "tick " << tick;
    }
}

// The walk value rests at 10. A key sets it five away from rest, above for forward and below for
// back, and PlayerWalk then brings it back by one per step.
TEST(Movement, WalkKeysArmTheImpulse)
{
    struct Case {
        bool forward, back;
        int walk;
    };
    // With both keys down the result is 5, so back wins over forward.
    const Case cases[] = {{true, false, 15}, {false, true, 5}, {true, true, 5}, {false, false, 10}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        PlaceOnField(*w, 0, TypeHero, 20, 20);
        w->KeyState[KeyUp] = c.forward;
        w->KeyState[KeyDown] = c.back;
        PlayerControls(*w);
        EXPECT_EQ(w->Players[0].walk, c.walk) << c.forward << c.back;
    }
}

TEST(Movement, TapWalksFiveStepsForwardOrBack)
{
    // Forward 5 px per step for players, backward 4; a / 2 rounds down on the diagonals.
    struct Case {
        int k;
        int fx, fy;
        int bx, by;
    };
    // For k 1 a forward step is 5 across and 5 / 2 = 2 down, five times 25 and 10; a backward step
    // is 4 and 2, giving -20 and -10. For k 3 the vertical part is -2, not -3: the half is rounded
    // down before the sign is applied.
    const Case cases[] = {
        {0, 0, 25, 0, -20}, {1, 25, 10, -20, -10}, {2, 25, 0, -20, 0}, {3, 25, -10, -20, 10},
        {4, 0, -25, 0, 20}, {5, -25, -10, 20, 10}, {6, -25, 0, 20, 0}, {7, -25, 10, 20, -10},
    };
    for (const Case& c : cases) {
        for (const bool forward : {true, false}) {
            auto w = MakeWorld();
            GameObject& p = PlaceOnField(*w, 0, TypeWarrioress, 20, 20, c.k);
            const int32_t x0 = p.x, y0 = p.y;
            const uint8_t key = forward ? 38 : 40;
            // The key is down in the first tick only. Five ticks use up the impulse, and the
            // remaining three show that the player then stands still.
            for (int tick = 0; tick < 8; ++tick) {
                w->KeyState[key] = tick == 0;
                PlayerControls(*w);
                PlayerWalk(*w, 0);
            }
            EXPECT_EQ(p.x - x0, forward ? c.fx : c.bx) << "k " << c.k << (forward ? " fwd" : " back");
            EXPECT_EQ(p.y - y0, forward ? c.fy : c.by) << "k " << c.k << (forward ? " fwd" : " back");
            EXPECT_EQ(w->Players[0].walk, 10);
            EXPECT_EQ(p.stepCount, 5);
        }
    }
}

// The slot decides before the type: slots 0 and 1 step 5 even as a flying demon. In other slots a
// flyer steps 7 and the rest 4.
TEST(Movement, StepLengthBySlotAndType)
{
    struct Case {
        int slot;
        uint8_t type;
        int forward;
    };
    // clang-format off
    const Case cases[] = {
        {0, TypeHero, 5}, {1, TypeFlyingDemon, 5},   // players step 5 whatever they are
        {3, TypeFlyingDemon, 7}, {3, TypeOrc, 4}, {3, TypeHero, 4}, {3, TypeLavaDemon, 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& o = PlaceOnField(*w, c.slot, c.type, 20, 20, 2);
        const int32_t x0 = o.x;
        ASSERT_TRUE(StepForward(*w, c.slot));
        EXPECT_EQ(o.x - x0, c.forward) << "slot " << c.slot << " type " << int(c.type);
        ASSERT_TRUE(StepBackward(*w, c.slot));
        // The way back is 4 for all of them, so a flyer ends 7 - 4 = 3 pixels ahead of its start
        // and an orc exactly on it.
        EXPECT_EQ(o.x - x0, c.forward - 4) << "slot " << c.slot << " type " << int(c.type);
    }
}

// The row is (2x + 4y) / 145 and the column (4y - 2x) / 145, both taken at the end of the step.
// C++ division drops the fraction toward zero, so a slightly negative result still counts as field
// 0; rounding down would give -1 and put the step off the map.
TEST(Movement, StepFieldUsesDivisorAndTruncatesTowardZero)
{
    struct Case {
        int32_t x, y;
        int k;
        int row, col;
    };
    const Case cases[] = {
        {31, 18, 2, 0, 0}, // ends at (36, 18): (72 + 72) / 145 = 0
        {32, 18, 2, 1, 0}, // ends at (37, 18): (74 + 72) / 145 = 1
        {45, 0, 6, 0, 0},  // ends at (40, 0): column -80 / 145 is 0, so the step is allowed
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& p = PlaceAt(*w, 0, TypeHero, c.x, c.y, c.k);
        // Neither value is an expected one, so the step itself must write both row and col.
        p.row = p.col = 7;
        EXPECT_TRUE(StepForward(*w, 0)) << c.x << "," << c.y;
        EXPECT_EQ(p.row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(p.col, c.col) << c.x << "," << c.y;
    }
}

// Player 1 is stopped by living figures less than 10 across and 15 down from his end point.
// Creatures use 20 and 30, and only give way to creatures in lower slots, so of two that meet one
// can always move on. Players are left out of that search, which is why slot 2 has nobody to wait
// for.
TEST(Movement, CreaturesBlockBySlotOrder)
{
    // The mover faces right; the blocker stands at the step's end point plus (bx, by).
    struct Case {
        const char* what;
        int mover;
        uint8_t moverType;
        int blocker;
        uint8_t blockerType;
        int32_t blockerHealth;
        int bx, by;
        bool moves;
    };
    const Case cases[] = {
        {"player 1 stops at a creature", 0, TypeHero, 5, TypeOrc, 50, 9, 14, false},
        {"player 1 box is 10 wide", 0, TypeHero, 5, TypeOrc, 50, 10, 0, true},
        {"player 1 box is 15 high", 0, TypeHero, 5, TypeOrc, 50, 0, -15, true},
        {"player 1 stops at slot 100 too", 0, TypeHero, 100, TypeOrc, 50, 9, 14, false},
        {"player 2 blocks player 1", 0, TypeHero, 1, TypeWarrioress, 50, 0, 0, false},
        {"the dead block nobody", 0, TypeHero, 5, TypeOrc, 0, 0, 0, true},
        {"pickups block nobody", 0, TypeHero, 5, TypeGold50, 50, 0, 0, true},
        {"player 2 walks through", 1, TypeWarrioress, 5, TypeOrc, 50, 0, 0, true},
        {"lower slot has way", 5, TypeOrc, 3, TypeShaman, 50, 19, 29, false},
        {"creature box is 20 wide", 5, TypeOrc, 3, TypeShaman, 50, 20, 0, true},
        {"higher slot yields", 3, TypeShaman, 5, TypeOrc, 50, 0, 0, true},
        {"players never block creatures", 5, TypeOrc, 0, TypeHero, 50, 0, 0, true},
        {"slot 2 is never blocked", 2, TypeOrc, 0, TypeHero, 50, 0, 0, true},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& m = PlaceOnField(*w, c.mover, c.moverType, 20, 20, 2);
        // The blocker is placed relative to the end point, so this must match the mover's real
        // step length or the edge cases shift.
        const int32_t step = c.mover < 2 ? 5 : 4;
        PlaceAt(*w, c.blocker, c.blockerType, m.x + step + c.bx, m.y + c.by, 0, c.blockerHealth);
        const int32_t x0 = m.x;
        // A walk in progress, so that a stop shows: when blocked, player 1 loses the rest of his
        // impulse and goes to 10, while a free step leaves the value to PlayerWalk.
        w->Players[0].walk = 14;
        EXPECT_EQ(StepForward(*w, c.mover), c.moves) << c.what;
        EXPECT_EQ(m.x, c.moves ? x0 + step : x0) << c.what;
        if (c.mover == 0) {
            EXPECT_EQ(w->Players[0].walk, c.moves ? 14 : 10) << c.what;
        }
    }
}

// A creature already standing on player 1 (creatures walk through players, a lava demon rises where it
// fell) lets him step away from it; a step toward it or into a second one is still stopped. The
// blocker's offset (bx, by) is from the player's position before the step; the player faces k.
TEST(Movement, PlayerOneStepsAwayFromACreatureOnHim)
{
    struct Case {
        const char* what;
        int k;
        int bx, by;
        int slot;
        bool moves;
    };
    // What counts is whether the distance grows. With a creature 3 to the right, a step right of 5
    // leaves it 2 to the left, which is nearer, so it is stopped; a step up keeps the 3 and adds 5
    // of height, so it is allowed. In the last row the creature starts 12 away, outside the box,
    // and would be 7 away after the step.
    const Case cases[] = {
        {"right from one exactly on him", 2, 0, 0, 5, true},
        {"down from one exactly on him", 0, 0, 0, 5, true},
        {"up-left from one beside him", 5, 3, 0, 5, true},
        {"up, straight away from one right of him", 4, 3, 0, 5, true},
        {"right, toward one right of him", 2, 3, 0, 5, false},
        {"down, toward one below him", 0, 0, 10, 5, false},
        {"the same in slot 100", 2, 3, 0, 100, false},
        {"away from one in slot 100", 6, 3, 0, 100, true},
        {"into one that was not on him", 2, 12, 0, 5, false},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20, c.k);
        PlaceAt(*w, c.slot, TypeLavaDemon, p.x + c.bx, p.y + c.by);
        const int32_t x0 = p.x;
        const int32_t y0 = p.y;
        EXPECT_EQ(StepForward(*w, 0), c.moves) << c.what;
        // A refused step must leave both coordinates alone, and an allowed one must change at
        // least one of them.
        EXPECT_EQ(p.x != x0 || p.y != y0, c.moves) << c.what;
    }
}

// A door, tile 11, lets figures through only at light 3, and flying does not help. Tiles 4 and 5
// stop walkers but not flyers, and here the type decides, not the slot: a player with the flyer's
// type crosses too.
TEST(Movement, DoorsWaterAndLava)
{
    struct Case {
        uint8_t tile, light;
        int slot;
        uint8_t type;
        bool moves;
    };
    const Case cases[] = {
        {11, 1, 0, TypeHero, false},
        {11, 2, 0, TypeHero, false},
        {11, 3, 0, TypeHero, true},
        {11, 3, 5, TypeOrc, true},
        {11, 2, 5, TypeFlyingDemon, false},
        {4, 1, 0, TypeHero, false},
        {4, 1, 5, TypeFlyingDemon, true},
        {5, 1, 5, TypeFlyingDemon, true},
        {5, 1, 5, TypeOrc, false},
        {4, 1, 0, TypeFlyingDemon, true}, // a player turned into a flyer
        {NoField, 1, 5, TypeFlyingDemon, false},
        {6, 1, 5, TypeFlyingDemon, false},
        {13, 1, 0, TypeHero, false},
        {18, 1, 0, TypeHero, true},
        {100, 1, 5, TypeOrc, true},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& m = PlaceOnField(*w, c.slot, c.type, 20, 20, 2);
        // Step length goes by slot first, so the player turned flyer still moves 5; the tile has
        // to be set where the step really ends.
        const int32_t step = c.slot < 2 ? 5 : (c.type == TypeFlyingDemon ? 7 : 4);
        const Field end = WorldToField(m.x + step, m.y);
        SetTile(*w, end.row, end.col, c.tile);
        SetLight(*w, end.row, end.col, c.light);
        EXPECT_EQ(StepForward(*w, c.slot), c.moves)
            << "tile " << int(c.tile) << " light " << int(c.light) << " type " << int(c.type);
    }
}

// A refused step still advances the step count and the walking pose, while position and field stay
// as they were.
TEST(Movement, BlockedStepStillCountsSteps)
{
    auto w = MakeWorld();
    GameObject& o = PlaceOnField(*w, 5, TypeOrc, 20, 20, 2);
    o.frame = uint8_t(TypeOrc * 28 + 8 + 2); // mid-stride
    const Field end = WorldToField(o.x + 4, o.y);
    SetTile(*w, end.row, end.col, TileWallA);
    // A copy, because o refers to the table entry that the steps change.
    const GameObject before = o;
    EXPECT_FALSE(StepForward(*w, 5));
    EXPECT_FALSE(StepForward(*w, 5));
    EXPECT_FALSE(StepForward(*w, 5));
    EXPECT_EQ(o.stepCount, 3);
    // The count goes 1, 2, 3 and is odd twice, so the phase ends at 2. An even phase goes with the
    // standing row, hence the frame without the 8 below.
    EXPECT_EQ(o.walkPhase, 2); // grows whenever the count turns odd
    EXPECT_EQ(o.x, before.x);
    EXPECT_EQ(o.row, before.row);
    EXPECT_EQ(o.frame, TypeOrc * 28 + 2);

    // A flyer restarts its count at 2, so its wings beat on every step.
    GameObject& f = PlaceOnField(*w, 6, TypeFlyingDemon, 30, 30, 2);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(StepForward(*w, 6));
        // From 2 the next step makes the count 3, which is odd, so the phase grows each time and
        // the frame switches between the standing row and the row at 8.
        EXPECT_EQ(f.walkPhase, i);
        EXPECT_EQ(f.frame, TypeFlyingDemon * 28 + 2 + (i % 2 ? 8 : 0));
    }
}

TEST(Movement, PlayerTwoKeepsPushingAndWaitsOutCooldown)
{
    auto w = MakeWorld();
    GameObject& p2 = PlaceOnField(*w, 1, TypeWarrioress, 20, 20, 2);
    const Field end = WorldToField(p2.x + 5, p2.y);
    SetTile(*w, end.row, end.col, TileWallA);
    w->Players[1].walk = 15;
    PlayerWalk(*w, 1);
    EXPECT_EQ(w->Players[1].walk, 14); // not cancelled like player 1's

    // During a cooldown PlayerWalk neither moves nor uses up the impulse, so the walk goes on once
    // the cooldown is over. The step count of 1 below comes from the first call alone.
    p2.cooldown = 2;
    PlayerWalk(*w, 1);
    EXPECT_EQ(w->Players[1].walk, 14); // waits, not lost
    EXPECT_EQ(p2.stepCount, 1);
}

TEST(Movement, EndStrikeTakesThePoseBack)
{
    auto w = MakeWorld();
    GameObject& o = PlaceOnField(*w, 0, TypeHero, 20, 20);
    o.frame = 16 + 3;
    o.cooldown = 0;
    // Each call lowers the frame by one row of 8 and keeps facing 3: 19, 11, 3. At the standing
    // row a further call changes nothing.
    EndStrike(*w, 0);
    EXPECT_EQ(o.frame, 8 + 3);
    EndStrike(*w, 0);
    EXPECT_EQ(o.frame, 3);
    EndStrike(*w, 0);
    EXPECT_EQ(o.frame, 3);
}

TEST(Movement, SecondPlayersKeysIdleWithoutSecondPlayer)
{
    for (const bool present : {false, true}) {
        auto w = MakeWorld();
        PlaceOnField(*w, 0, TypeHero, 20, 20);
        GameObject& p2 = PlaceOnField(*w, 1, TypeWarrioress, 25, 25);
        // The figure is placed either way and only its active flag differs, so the keys must be
        // ignored because of the flag and not because the slot is blank.
        p2.active = present;
        w->Players[1].mana = 100;
        w->KeyState[KeysOfPlayer[1].cast] = 1;
        w->KeyState[KeysOfPlayer[1].sword] = 1;
        w->KeyState[KeysOfPlayer[1].turnLeft] = 1;
        PlayerControls(*w);
        EXPECT_EQ(p2.cooldown, present ? 3 : 0);
        // The cast costs 5 mana and its ball takes slot 2, the first slot after the two players.
        // Without a second player neither may happen.
        EXPECT_EQ(w->Players[1].mana, present ? 95 : 100);
        EXPECT_EQ(w->ObjectTable[2].active, present ? 1 : 0);
    }
}

TEST(Movement, FailedCastSkipsTheSword)
{
    // One below the price of a cast and exactly the price, which must be enough.
    for (const uint8_t mana : {uint8_t(4), uint8_t(5)}) {
        auto w = MakeWorld();
        GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20);
        w->Players[0].mana = mana;
        w->KeyState[KeyAlt] = 1;
        w->KeyState[KeyCtrl] = 1;
        PlayerControls(*w);
        // A sword blow would set the cooldown to 3 as well, so a cooldown of 0 shows that the
        // failed cast did not fall through to the sword.
        EXPECT_EQ(p.cooldown, mana >= 5 ? 3 : 0) << int(mana);
        EXPECT_EQ(w->MessageLine[0].Str(), mana >= 5 ? "" : "Nicht genug Magische Energie!");
    }
}

} // namespace
} // namespace ek
