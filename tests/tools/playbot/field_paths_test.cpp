// The bot's walking distances: a diagonal step is taken only where both fields beside it are open, as
// a player cannot slip past a wall's corner.
#include <gtest/gtest.h>

#include <memory>

#include "field_paths.h"
#include "world/field.h"
#include "world/tiles.h"

namespace playbot {
namespace {

TEST(FieldPaths, NeverCutAWallsCornerDiagonally)
{
    // (50, 50) floor, (50, 51) floor, (51, 51) the goal, (51, 50) a wall: the diagonal from (50, 50) to
    // the goal would pass the wall's corner.
    auto w = std::make_unique<ek::WorldState>();
    std::fill(std::begin(w->TileMap), std::end(w->TileMap), uint8_t(ek::TileWallA));
    for (const auto& [row, col] : {std::pair{50, 50}, {50, 51}, {51, 51}})
        w->TileMap[ek::FieldIndex(row, col)] = ek::TileFloor0;
    uint8_t goal[ek::MapFields] = {};
    goal[ek::FieldIndex(51, 51)] = 1;
    auto queue = std::make_unique<PathQueue>();
    auto paths = std::make_unique<FieldPaths>();
    FillDistances(*w, goal, *queue, *paths);
    EXPECT_EQ(paths->distance[ek::FieldIndex(50, 50)], 4) << "two straight steps, not one diagonal";
    int32_t row = 0, col = 0;
    ASSERT_TRUE(NextField(*w, *paths, 50, 50, row, col));
    EXPECT_EQ(row, 50);
    EXPECT_EQ(col, 51);
}

} // namespace
} // namespace playbot
