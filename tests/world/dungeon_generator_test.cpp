// GenerateDungeon: a seed gives one dungeon; the layout is one connected group of cells joined by
// corridors; doors, lava and creatures follow their placement rules; nothing else of the world changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "world/dungeon_generator.h"
#include "world/field.h"

namespace ek {
namespace {

constexpr uint64_t Seeds[] = {1, 2, 3, 77, 1234, 98765, 0xDEADBEEF};

struct Generated {
    std::unique_ptr<WorldState> w = std::make_unique<WorldState>();
    DungeonPlan plan;
};

Generated Generate(uint8_t size, uint8_t torches, uint64_t seed)
{
    Generated g;
    GenerateDungeon(*g.w, size, torches, seed, 800, g.plan);
    return g;
}

bool Marked(const DungeonPlan& p, int r, int c) { return p.cellGrid[r + 1][c + 1] != 0; }

TEST(GenerateDungeon, SameSeedSameDungeon)
{
    const Generated a = Generate(4, 1, 99);
    const Generated b = Generate(4, 1, 99);
    const Generated c = Generate(4, 1, 100);
    EXPECT_EQ(std::memcmp(a.w->TileMap, b.w->TileMap, sizeof a.w->TileMap), 0);
    EXPECT_EQ(std::memcmp(a.w->ObjectTable, b.w->ObjectTable, sizeof a.w->ObjectTable), 0);
    EXPECT_NE(std::memcmp(a.w->TileMap, c.w->TileMap, sizeof a.w->TileMap), 0);
}

TEST(GenerateDungeon, SizeFourGivesTwelveConnectedCellsJoinedByCorridors)
{
    for (const uint64_t seed : Seeds) {
        SCOPED_TRACE(seed);
        const Generated g = Generate(4, 0, seed);
        DungeonPlan p = g.plan;
        EXPECT_FALSE(Marked(p, p.lakeRow, p.lakeCol));
        p.cellGrid[p.lakeRow + 1][p.lakeCol + 1] = 1;

        int marked = 0;
        std::vector<std::pair<int, int>> open{{5, 5}};
        bool seen[DungeonGridCells][DungeonGridCells] = {};
        seen[5][5] = true;
        int reached = 0;
        while (!open.empty()) {
            const auto [r, c] = open.back();
            open.pop_back();
            ++reached;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& s : steps) {
                const int nr = r + s[0];
                const int nc = c + s[1];
                if (nr < 0 || nr >= DungeonGridCells || nc < 0 || nc >= DungeonGridCells || seen[nr][nc] || !Marked(p, nr, nc))
                    continue;
                seen[nr][nc] = true;
                open.push_back({nr, nc});
            }
        }
        for (int r = 0; r < DungeonGridCells; ++r)
            for (int c = 0; c < DungeonGridCells; ++c)
                marked += Marked(p, r, c);
        EXPECT_EQ(marked, 12);
        EXPECT_EQ(reached, 12);

        // The middle line between two marked neighbours is dug out all the way.
        for (int r = 0; r < DungeonGridCells; ++r)
            for (int c = 0; c < DungeonGridCells; ++c) {
                if (!Marked(p, r, c))
                    continue;
                if (Marked(p, r, c + 1)) {
                    for (int col = 10 * c + 5; col <= 10 * c + 15 && col < MapSize; ++col)
                        EXPECT_NE(TileAt(*g.w, 10 * r + 5, col), NoField) << r << "," << c << " col " << col;
                }
                if (Marked(p, r + 1, c)) {
                    for (int row = 10 * r + 5; row <= 10 * r + 15 && row < MapSize; ++row)
                        EXPECT_NE(TileAt(*g.w, row, 10 * c + 5), NoField) << r << "," << c << " row " << row;
                }
            }
    }
}

TEST(GenerateDungeon, DoorsStandInCorridorsBetweenWallAndTorch)
{
    int doors = 0;
    for (const uint64_t seed : Seeds)
        for (const uint8_t torches : {0, 1}) {
            const Generated g = Generate(6, torches, seed);
            for (int row = 0; row < MapSize; ++row)
                for (int col = 0; col < MapSize; ++col) {
                    if (TileAt(*g.w, row, col) != 11)
                        continue;
                    ++doors;
                    EXPECT_EQ(row % 10, 5);
                    EXPECT_EQ(col % 10, 0);
                    EXPECT_EQ(TileAt(*g.w, row - 1, col), 6);
                    EXPECT_EQ(TileAt(*g.w, row + 1, col), 10);
                }
            if (torches == 0) {
                for (int i = MapSize; i < MapFields; ++i) {
                    if (g.w->TileMap[i] == 10) {
                        EXPECT_EQ(g.w->TileMap[i - MapSize], 11) << "a torch without its door";
                    }
                }
            }
        }
    EXPECT_GT(doors, 0);
}

// Lava from non-negative offsets never lands on a block's middle row, middle column or first column; such
// a field can only come from a stream that stepped back into the block above or to the left of its cell.
TEST(GenerateDungeon, LavaKeepsBlockMiddlesFreeAtNonNegativeOffsets)
{
    int lava = 0;
    for (const uint64_t seed : Seeds) {
        SCOPED_TRACE(seed);
        const Generated g = Generate(4, 0, seed);
        for (int row = 0; row < MapSize; ++row)
            for (int col = 0; col < MapSize; ++col) {
                if (TileAt(*g.w, row, col) != 5)
                    continue;
                ++lava;
                EXPECT_TRUE(row >= 1 && col >= 1);
                if (row % 10 != 5 && col % 10 != 5 && col % 10 != 0)
                    continue;
                const int br = row / 10;
                const int bc = col / 10;
                EXPECT_TRUE(Marked(g.plan, br + 1, bc) || Marked(g.plan, br, bc + 1) || Marked(g.plan, br + 1, bc + 1))
                    << "lava at " << row << "," << col;
            }
    }
    EXPECT_GT(lava, 0);
}

// Floor obstacles stand only where row and column are both odd, corner obstacles only on the odd squares
// of the checkerboard and never on a block's middle row or column, so the corridors stay passable.
TEST(GenerateDungeon, ObstaclesKeepToTheirFields)
{
    int counts[21] = {};
    for (const uint64_t seed : Seeds) {
        SCOPED_TRACE(seed);
        const Generated g = Generate(6, 1, seed);
        for (int row = 0; row < MapSize; ++row)
            for (int col = 0; col < MapSize; ++col) {
                const uint8_t t = TileAt(*g.w, row, col);
                if (t == 16 || t == 17) {
                    ++counts[t];
                    EXPECT_TRUE(row % 2 == 1 && col % 2 == 1) << int(t) << " at " << row << "," << col;
                } else if (t == 19 || t == 20) {
                    ++counts[t];
                    EXPECT_TRUE((row + col) % 2 == 1 && row % 10 != 5 && col % 10 != 5)
                        << int(t) << " at " << row << "," << col;
                }
                if (t == 12 || t == 13 || t == 18 || (t > 20 && t != NoField))
                    ADD_FAILURE() << "the generator never makes " << int(t);
            }
    }
    for (const int t : {16, 17, 19, 20})
        EXPECT_GT(counts[t], 0) << t;
}

TEST(GenerateDungeon, CreaturesStandOnFreeFieldsAndFitTheSize)
{
    const struct {
        uint8_t size;
        uint32_t allowedTypes;   // bit per type
    } cases[] = {{1, 1u << TypeShaman}, {2, (1u << TypeShaman) | (1u << TypeOrc) | (1u << TypeFlyingDemon)}, {5, 0x3Fu}};
    for (const auto& c : cases) {
        int creatures = 0;
        for (const uint64_t seed : Seeds) {
            SCOPED_TRACE(testing::Message() << "size " << int(c.size) << " seed " << seed);
            const Generated g = Generate(c.size, 1, seed);
            const WorldState& w = *g.w;
            EXPECT_EQ(w.ObjectTable[1].active, 0);
            for (int slot = 1; slot < ObjectSlots; ++slot) {
                const GameObject& o = w.ObjectTable[slot];
                if (o.active == 0) {
                    EXPECT_EQ(o.health, 20);
                    continue;
                }
                ++creatures;
                EXPECT_TRUE(c.allowedTypes & (1u << o.type)) << int(o.type);
                for (const auto& [dr, dc] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    EXPECT_LT(TileAt(w, o.row + dr, o.col + dc), 5);
                const Point at = FieldToWorld(o.row, o.col);
                EXPECT_EQ(o.x, at.x);
                EXPECT_EQ(o.y, at.y);
                EXPECT_EQ(o.destX, o.x);
                EXPECT_EQ(o.destY, o.y);
                EXPECT_EQ(o.target, NoTarget);
                EXPECT_EQ(o.frame / CellsPerCreature, o.type);
                EXPECT_LT(o.frame % CellsPerCreature, 8);
            }
        }
        EXPECT_GT(creatures, 0) << "size " << int(c.size);
    }
}

// Everything but the members the generator owns must keep its bytes, down to the last message line.
TEST(GenerateDungeon, ChangesNothingBeyondItsOwnMembers)
{
    auto w = std::make_unique<WorldState>();
    std::memset(static_cast<void*>(w.get()), 0xA5, sizeof *w);
    std::vector<uint8_t> before(sizeof *w);
    std::memcpy(before.data(), w.get(), sizeof *w);
    GenerateDungeon(*w, 58, 1, 7, 1024);

    EXPECT_EQ(w->ViewWidth, 1024);
    EXPECT_EQ(w->DebugMode, 0);
    EXPECT_EQ(w->ObjectTable[0].health, int32_t(0xA5A5A5A5));
    auto restored = std::make_unique<WorldState>();
    std::memcpy(restored.get(), before.data(), sizeof *restored);
    std::memcpy(restored->TileMap, w->TileMap, sizeof w->TileMap);
    std::memcpy(restored->LightMap, w->LightMap, sizeof w->LightMap);
    std::memcpy(restored->ObjectTable, w->ObjectTable, sizeof w->ObjectTable);
    restored->ViewWidth = w->ViewWidth;
    restored->DebugMode = w->DebugMode;
    restored->Random = w->Random;
    EXPECT_EQ(std::memcmp(restored.get(), w.get(), sizeof *w), 0);
    for (int i = 0; i < MapFields; ++i)
        ASSERT_EQ(w->LightMap[i], Unlit);
}

} // namespace
} // namespace ek
