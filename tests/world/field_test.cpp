// Fields, world pixels and the passability rule.
#include <gtest/gtest.h>

#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

TEST(Field, FieldToWorldCorners)
{
    struct Case {
        int row, col, x, y;
    };
    // The values follow x = 15 + 37 * (row - col) and y = 40 + 18 * (row + col): field (10, 5)
    // gives 15 + 185 = 200 and 40 + 270 = 310.
    const Case cases[] = {
        {0, 0, 15, 40}, {100, 0, 3715, 1840}, {0, 100, -3685, 1840}, {100, 100, 15, 3640}, {10, 5, 200, 310}};
    for (const Case& c : cases) {
        const Point p = FieldToWorld(c.row, c.col);
        EXPECT_EQ(p.x, c.x) << c.row << "," << c.col;
        EXPECT_EQ(p.y, c.y) << c.row << "," << c.col;
    }
}

// The expected fields follow row = (2x + 4y) / 145 and col = (4y - 2x) / 145, with C++ integer
// division dropping the fraction toward zero.
TEST(Field, WorldToFieldTruncatesTowardZero)
{
    struct Case {
        int x, y, row, col;
    };
    // clang-format off
    const Case cases[] = {
        {-100, 10, -1, 1},   // -160 / 145 and 240 / 145
        {200, 310, 11, 5},   // not the inverse of FieldToWorld(10, 5)
        {36, 18, 0, 0},      // (72 + 72) / 145
        {37, 18, 1, 0},
        {40, 0, 0, 0},       // col -80 / 145 is 0, not -1
    };
    // clang-format on
    for (const Case& c : cases) {
        const Field f = WorldToField(c.x, c.y);
        EXPECT_EQ(f.row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(f.col, c.col) << c.x << "," << c.y;
    }
    // Extreme positions from a file must not overflow.
    const Field far = WorldToField(INT32_MAX, INT32_MAX);
    // The true row is near 89 million. Sums wrapped to 32 bits would be -6 and -2, which divide to
    // field (0, 0), inside the map.
    EXPECT_FALSE(InMap(far.row, far.col));
}

TEST(Field, AccessOutsideTheSquareIsHarmless)
{
    WorldState w;
    EXPECT_EQ(TileAt(w, -1, 0), NoField);
    // Without a column check, index 101 would quietly read field (1, 0).
    EXPECT_EQ(TileAt(w, 0, 101), NoField);
    EXPECT_EQ(LightAt(w, 101, 101), Unlit);
    SetTile(w, -1, 50, TileWallB);
    SetTile(w, 101, 0, TileWallB);
    // Relies on a new WorldState having an all-zero tile map, so a stray write shows as a non-zero
    // tile.
    for (uint8_t t : w.TileMap)
        ASSERT_EQ(t, 0);
}

TEST(Field, Passability)
{
    WorldState w;
    w.ObjectTable[2].type = TypeOrc;
    w.ObjectTable[3].type = TypeFlyingDemon;
    w.ObjectTable[4].type = TypeFireball;
    struct Case {
        uint8_t tile;
        uint8_t light;
        // The mover's index in ObjectTable. Its type decides on tiles 4 and 5: the orc is stopped
        // by 4, while the flying demon crosses both and the fireball crosses 5. Slot 0 keeps its
        // initial type.
        int slot;
        bool passable;
    };
    const Case cases[] = {
        {0, 4, 2, true},    {3, 4, 2, true},   {14, 4, 2, true},  {18, 4, 2, true},  {21, 4, 2, true},
        {254, 4, 2, true},  {6, 4, 2, false},  {12, 4, 2, false}, {13, 4, 2, false}, {16, 4, 2, false},
        {255, 4, 3, false}, {11, 1, 0, false}, {11, 2, 0, false}, {11, 3, 0, true}, // a door passes only while open
        {4, 4, 2, false},   {4, 4, 3, true},   {5, 4, 3, true},   {5, 4, 4, true},   {5, 4, 0, false},
    };
    for (const Case& c : cases) {
        // The cases share one field, so tile and light are both set each time and nothing carries
        // over from the case before.
        SetTile(w, 10, 10, c.tile);
        SetLight(w, 10, 10, c.light);
        EXPECT_EQ(IsPassable(w, 10, 10, c.slot), c.passable) << int(c.tile) << " slot " << c.slot;
    }
    // Outside the square nothing passes, not even the flying demon in slot 3.
    EXPECT_FALSE(IsPassable(w, -1, 10, 2));
    EXPECT_FALSE(IsPassable(w, 10, 101, 3));
}

} // namespace
} // namespace ek
