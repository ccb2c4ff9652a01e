// The level checker: the key and then a field right below the stairs must be reachable on foot from
// player 1's start; doors count as open, water and lava as walls.
#include <gtest/gtest.h>

#include "level_check.h"
#include "support/level_fixture.h"
#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

// Covers the full width of the map, so the row has no way round it. In the small level, row 11
// parts the starts from the key and row 8 parts them from the stairs.
void Wall(LevelImage& image, int row, uint8_t tile)
{
    for (int col = 0; col < MapSize; ++col)
        image.tiles[FieldIndex(row, col)] = tile;
}

// Each case spoils a fresh small level in one way and names a piece of the message it expects.
TEST(LevelCheck, KeyAndStairsMustBeReachable)
{
    const struct {
        const char* label;
        void (*change)(LevelImage&);
        const char* problem; // empty: passes
    } cases[] = {
        {"open level", [](LevelImage&) {}, ""},
        {"door across the way",
         [](LevelImage& m) {
             Wall(m, 11, TileWallA);
             m.tiles[FieldIndex(11, 15)] = TileDoor;
         },
         ""},
        {"water before the key", [](LevelImage& m) { Wall(m, 11, TileWater); }, "Schlüssel"},
        {"lava before the stairs", [](LevelImage& m) { Wall(m, 8, TileLava); }, "Treppe"},
        {"stairs above a wall", [](LevelImage& m) { m.tiles[FieldIndex(6, 20)] = TileWallA; }, "Treppe"},
        {"stairs beside the floor only",
         [](LevelImage& m) {
             // The field below the stairs is closed while the one beside them stays floor, which
             // does not count as reaching them.
             m.tiles[FieldIndex(6, 20)] = TileWallA;
             m.tiles[FieldIndex(5, 21)] = TileFloor0;
         },
         "Treppe"},
        {"start inside a wall", [](LevelImage& m) { m.tiles[FieldIndex(10, 11)] = TileTallObstacle; }, "Spieler 2"},
        {"creature stuck in rock",
         [](LevelImage& m) {
             // The key's record serves as a valid start. Row 60 lies outside the floor, which ends
             // at row 30.
             m.objects[3] = m.objects[2];
             m.objects[3].type = TypeOrc;
             m.objects[3].row = 60;
         },
         "Platz 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LevelImage image = test::SmallLevel();
        c.change(image);
        const std::string problem = levelc::CheckLevel(image);
        // An empty text would be found in any message, so a passing level needs the exact
        // comparison.
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

// The same record on the same water field passes as a flying demon and fails as an orc, so the
// type alone decides.
TEST(LevelCheck, FlyingDemonMayWaitOverWater)
{
    LevelImage image = test::SmallLevel();
    image.tiles[FieldIndex(20, 20)] = TileWater;
    image.objects[3] = image.objects[2];
    image.objects[3].type = TypeFlyingDemon;
    image.objects[3].row = 20;
    image.objects[3].col = 20;
    EXPECT_EQ(levelc::CheckLevel(image), "");
    image.objects[3].type = TypeOrc;
    EXPECT_NE(levelc::CheckLevel(image), "");
}

} // namespace
} // namespace ek
