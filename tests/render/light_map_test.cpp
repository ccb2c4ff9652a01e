// The light layer: rings of the carried light, glow at the map's corner, the flicker of torches and
// lava, the doors' states and the wake zone in which creatures may act.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "world/field.h"
#include "world/light_map.h"
#include "world/tiles.h"

namespace ek {
namespace {

std::unique_ptr<WorldState> DarkFloorWorld()
{
    auto w = std::make_unique<WorldState>();
    for (int k = 0; k < MapFields; ++k)
        w->TileMap[k] = TileFloor0;
    ResetLightMap(*w);
    return w;
}

int Distance(int r0, int c0, int r1, int c1) { return std::max(std::abs(r0 - r1), std::abs(c0 - c1)); }

TEST(LightMap, CarriedLightGivesThreeRingsAndNeverZero)
{
    auto w = DarkFloorWorld();
    AddLight(*w, 50, 50, CarriedLight);
    const uint8_t byDistance[] = {1, 1, 2, 3, 4, 4};
    for (int r = 44; r <= 56; ++r)
        for (int c = 44; c <= 56; ++c)
            EXPECT_EQ(LightAt(*w, r, c), byDistance[std::min(5, Distance(r, c, 50, 50))]) << r << "," << c;

    AddLight(*w, 50, 50, CarriedLight);
    EXPECT_EQ(LightAt(*w, 50, 50), 1);
    EXPECT_EQ(LightAt(*w, 50, 53), 2); // the outer rings of both lights add up
}

TEST(LightMap, GlowAtTheCornerTouchesOnlyTheFieldsInside)
{
    auto w = DarkFloorWorld();
    AddLight(*w, 0, 0, Glow);
    int lit = 0;
    for (int k = 0; k < MapFields; ++k)
        lit += w->LightMap[k] != Unlit;
    EXPECT_EQ(lit, 9);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 2; ++c)
            EXPECT_EQ(LightAt(*w, r, c), (r <= 1 && c <= 1) ? 2 : 3) << r << "," << c;
}

TEST(LightMap, UnknownKindAndFarAwayCentresChangeNothing)
{
    auto w = DarkFloorWorld();
    AddLight(*w, 50, 50, 4);
    AddLight(*w, INT32_MIN, INT32_MAX, CarriedLight);
    AddLight(*w, -4, 50, CarriedLight); // its outer ring just misses row 0
    for (int k = 0; k < MapFields; ++k)
        ASSERT_EQ(w->LightMap[k], Unlit);
}

// The flicker comes from the one generator in a fixed order: one draw per torch wall, then one per lava
// field for its glow, then a fresh one per lava field.
TEST(LightMap, TorchAndLavaKeepTheirOwnRandomValues)
{
    auto w = DarkFloorWorld();
    SetTile(*w, 20, 20, TileTorchWall);
    SetTile(*w, 30, 30, TileLava);
    SetTile(*w, 30, 31, TileLava);
    SeedRandom(w->Random, 7);
    RandomState replay = w->Random;
    const int torch = RandomBelow(replay, 3) + 1;
    RandomBelow(replay, 3);
    RandomBelow(replay, 3);
    const int lavaA = RandomBelow(replay, 3) + 1;
    const int lavaB = RandomBelow(replay, 3) + 1;

    UpdateTileLights(*w);
    AddLight(*w, 20, 21, CarriedLight); // a player beside the torch

    EXPECT_EQ(LightAt(*w, 20, 20), torch);
    EXPECT_EQ(LightAt(*w, 30, 30), lavaA);
    EXPECT_EQ(LightAt(*w, 30, 31), lavaB);
    EXPECT_EQ(LightAt(*w, 28, 28), 3); // outer ring of the first lava field's glow only
    EXPECT_EQ(LightAt(*w, 30, 33), 3); // outer ring of the second only
    EXPECT_EQ(LightAt(*w, 28, 29), 2); // outer rings of both
    EXPECT_EQ(w->Random.state, replay.state);
}

TEST(LightMap, DoorsOpenByDistanceToEitherPlayerSlot)
{
    struct Case {
        int dRow, dCol;
        uint8_t state;
    };
    const Case cases[] = {
        {1, 0, DoorOpen},      {-1, 1, DoorOpen},  {0, -1, DoorOpen},  {0, 2, DoorHalfOpen},
        {1, -2, DoorHalfOpen}, {0, 3, DoorClosed}, {2, 0, DoorClosed}, {-2, 1, DoorClosed},
    };
    for (const Case& c : cases) {
        auto w = DarkFloorWorld();
        w->ObjectTable[0].row = 50;
        w->ObjectTable[0].col = 50;
        w->ObjectTable[1].row = 90; // an unused slot still opens doors around its field
        w->ObjectTable[1].col = 90;
        SetTile(*w, 50 + c.dRow, 50 + c.dCol, TileDoor);
        SetTile(*w, 91, 89, TileDoor);
        SetTile(*w, 10, 10, TileDoor);
        SetLight(*w, 50 + c.dRow, 50 + c.dCol, DoorOpen); // last tick's state does not linger
        UpdateDoors(*w);
        EXPECT_EQ(LightAt(*w, 50 + c.dRow, 50 + c.dCol), c.state) << c.dRow << "," << c.dCol;
        EXPECT_EQ(LightAt(*w, 91, 89), DoorOpen);
        EXPECT_EQ(LightAt(*w, 10, 10), DoorClosed);
    }
}

TEST(LightMap, DoorsAtTheEdgeAndPlayersOffTheMapAreSafe)
{
    auto w = DarkFloorWorld();
    SetTile(*w, 0, 0, TileDoor);
    SetTile(*w, 100, 100, TileDoor);
    w->ObjectTable[0].row = 0;
    w->ObjectTable[0].col = 0;
    w->ObjectTable[1].row = INT32_MAX;
    w->ObjectTable[1].col = INT32_MIN;
    UpdateDoors(*w);
    EXPECT_EQ(LightAt(*w, 0, 0), DoorOpen);
    EXPECT_EQ(LightAt(*w, 100, 100), DoorClosed);
}

TEST(LightMap, WakeZoneReachesSixFieldsNotSeven)
{
    auto w = DarkFloorWorld();
    AddLight(*w, 50, 50, WakeZone);
    EXPECT_EQ(LightAt(*w, 50, 56), 3);
    EXPECT_EQ(LightAt(*w, 44, 44), 3);
    EXPECT_EQ(LightAt(*w, 50, 57), Unlit);
    EXPECT_EQ(LightAt(*w, 43, 50), Unlit);
}

} // namespace
} // namespace ek
