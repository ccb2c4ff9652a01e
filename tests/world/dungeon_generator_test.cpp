// GenerateDungeon: a seed gives one dungeon; the layout is one connected group of cells joined by
// corridors; doors, lava and creatures follow their placement rules; nothing else of the world changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "world/dungeon_generator.h"
#include "world/field.h"
#include "world/record_bytes.h"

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
                if (nr < 0 || nr >= DungeonGridCells || nc < 0 || nc >= DungeonGridCells || seen[nr][nc] ||
                    !Marked(p, nr, nc))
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
        uint32_t allowedTypes; // bit per type
    } cases[] = {
        {1, 1u << TypeShaman}, {2, (1u << TypeShaman) | (1u << TypeOrc) | (1u << TypeFlyingDemon)}, {5, 0x3Fu}};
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

// A creature never stands on lava or water's far side: its field and its four neighbours hold floor or
// water. A slip in the free-field test shows in about one dungeon of five hundred, so many are built.
TEST(GenerateDungeon, NoCreatureStandsOnOrBesideLavaOverManyDungeons)
{
    auto w = std::make_unique<WorldState>();
    int creatures = 0;
    for (uint64_t seed = 1; seed <= 5000; ++seed) {
        GenerateDungeon(*w, uint8_t(3 + seed % 3), uint8_t(seed & 1), seed, 800);
        for (int slot = FirstFreeSlot; slot < ObjectSlots; ++slot) {
            const GameObject& o = w->ObjectTable[slot];
            if (o.active == 0)
                continue;
            ++creatures;
            for (const auto& [dr, dc] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (TileAt(*w, o.row + dr, o.col + dc) >= 5)
                    FAIL() << "seed " << seed << ": creature in slot " << slot << " at (" << o.row << ", " << o.col
                           << ") next to tile " << int(TileAt(*w, o.row + dr, o.col + dc));
        }
    }
    EXPECT_GT(creatures, 100000);
}

// The order of the random draws is part of the game: a fixed seed must keep giving the dungeon it gave
// when these were recorded (each looked at as a map). Digest: FNV-1a over the tile map and the 101
// object records as a level file holds them.
TEST(GenerateDungeon, PinnedDungeons)
{
    struct Case {
        uint8_t size, torches;
        uint64_t seed;
        uint64_t digest;
    };
    const Case cases[] = {
        {0, 0, 5u, 0xf99e6d1e5829f812u},          {1, 1, 3u, 0x041d491aba87199eu},    {2, 0, 77u, 0xbf5a7f345faf3dbdu},
        {3, 1, 42u, 0xdef752b2b1411438u},         {4, 0, 1u, 0x47ade674c64f6243u},    {4, 1, 2u, 0x9b1a69a1b07d4520u},
        {4, 0, 0xDEADBEEFu, 0xbe971046245c01d0u}, {5, 1, 1234u, 0x390a08a058b5f4b4u}, {12, 0, 9u, 0x271d9c063bdd3395u},
        {58, 1, 7u, 0x2aa8da45ccfc8011u},
    };
    for (const Case& c : cases) {
        auto w = std::make_unique<WorldState>();
        GenerateDungeon(*w, c.size, c.torches, c.seed, 800);
        std::vector<uint8_t> bytes(w->TileMap, w->TileMap + MapFields);
        for (const GameObject& o : w->ObjectTable)
            AppendRecord(bytes, o);
        uint64_t h = 1469598103934665603u;
        for (const uint8_t b : bytes)
            h = (h ^ b) * 1099511628211u;
        EXPECT_EQ(h, c.digest) << "size " << int(c.size) << ", torches " << int(c.torches) << ", seed " << c.seed;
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
