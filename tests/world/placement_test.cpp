// PlaceAtRandomFloor: only fields whose own tile and four neighbours are plain floor, and a bounded
// search that gives up on maps without one.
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

TEST(PlaceAtRandomFloor, FindsTheOnlyOpenField)
{
    auto w = RockWorld();
    FloorCross(*w, 77, 33, 3);
    SetTile(*w, 20, 20, TileFloor0);   // floor, but walled in
    SeedRandom(w->Random, 5);
    ASSERT_TRUE(PlaceAtRandomFloor(*w, 1));
    const GameObject& o = w->ObjectTable[1];
    EXPECT_EQ(o.row, 77);
    EXPECT_EQ(o.col, 33);
    EXPECT_EQ(o.x, 37 * 77 - 37 * 33 + 15);
    EXPECT_EQ(o.y, 18 * 77 + 18 * 33 + 40);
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
        SetTile(*w, 60, 60, TileWater);   // water is no floor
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
