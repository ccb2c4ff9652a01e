// Putting objects on fields: the field given is kept even where its point converts back to another,
// a new object heads for where it stands; PlaceAtRandomFloor takes only fields whose own tile and four
// neighbours are plain floor, and its bounded search gives up on maps without one.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "world/field.h"
#include "world/placement.h"
#include "world/tiles.h"

namespace ek {
namespace {

std::unique_ptr<WorldState> RockWorld()
{
    auto w = std::make_unique<WorldState>();
    std::memset(w->TileMap, NoField, sizeof w->TileMap);
    return w;
}

void FloorCross(WorldState& w, int row, int col, uint8_t floor)
{
    SetTile(w, row, col, floor);
    SetTile(w, row - 1, col, TileFloor0);
    SetTile(w, row + 1, col, TileFloor1);
    SetTile(w, row, col - 1, TileFloor2);
    SetTile(w, row, col + 1, TileFloor3);
}

TEST(PlaceNewObject, StandsOnTheFieldGivenHeadsForItAndKeepsTheRest)
{
    GameObject o;
    o.health = 55;
    o.strength = 4;
    o.target = 7;
    o.reserved = 1;
    PlaceNewObject(o, TypeOrc, 87, 10, 5);
    // (200, 310) lies in field (11, 5) by WorldToField; the object stays on (10, 5) until it steps.
    EXPECT_EQ(o.row, 10);
    EXPECT_EQ(o.col, 5);
    EXPECT_EQ(o.x, 200);
    EXPECT_EQ(o.y, 310);
    EXPECT_EQ(WorldToField(o.x, o.y).row, 11);
    EXPECT_EQ(o.destX, 200);
    EXPECT_EQ(o.destY, 310);
    EXPECT_EQ(o.active, 1);
    EXPECT_EQ(o.type, TypeOrc);
    EXPECT_EQ(o.frame, 87);
    EXPECT_EQ(o.target, NoTarget);
    EXPECT_EQ(o.health, 55);
    EXPECT_EQ(o.strength, 4);
    EXPECT_EQ(o.reserved, 1);
}

TEST(PlaceAtRandomFloor, FindsTheOnlyOpenField)
{
    auto w = RockWorld();
    FloorCross(*w, 77, 33, 3);
    SetTile(*w, 20, 20, TileFloor0); // floor, but walled in
    SeedRandom(w->Random, 5);
    ASSERT_TRUE(PlaceAtRandomFloor(*w, 1));
    const GameObject& o = w->ObjectTable[1];
    EXPECT_EQ(o.row, 77);
    EXPECT_EQ(o.col, 33);
    EXPECT_EQ(o.x, FieldToWorld(77, 33).x);
    EXPECT_EQ(o.y, FieldToWorld(77, 33).y);
}

TEST(PlaceAtRandomFloor, GivesUpWhereNoFieldQualifies)
{
    const struct {
        const char* label;
        int row, col;
    } cases[] = {{"edge row: its neighbour lies outside", 0, 40}, {"column 100 is never drawn", 50, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto w = RockWorld();
        FloorCross(*w, c.row, c.col, 0);
        SetTile(*w, 60, 60, TileWater); // water is no floor
        FloorCross(*w, 60, 60, 4);
        w->ObjectTable[0].row = 9;
        w->ObjectTable[0].x = 1234;
        EXPECT_FALSE(PlaceAtRandomFloor(*w, 0));
        EXPECT_EQ(w->ObjectTable[0].row, 9);
        EXPECT_EQ(w->ObjectTable[0].x, 1234);
    }
}

} // namespace
} // namespace ek
