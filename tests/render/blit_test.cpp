// The sheet geometry and the masked blit: mask AND, then colour XOR.
#include <gtest/gtest.h>

#include <cstdint>

#include "render/sheets.h"

namespace ek {
namespace {

constexpr uint32_t Opaque = 0xFF000000u;

// Sheets whose every pixel tells where it came from: colour = a code of (x, y), mask = opaque on the
// left half of each rectangle drawn, transparent elsewhere.
SpriteSheets CodedSheets()
{
    SpriteSheets s;
    for (Bitmap* b : {&s.colour, &s.mask}) {
        b->width = 683;
        b->height = 1287;
        b->pixels.assign(size_t(683) * 1287, Opaque | 0xFFFFFF);
    }
    for (int y = 0; y < 1287; ++y)
        for (int x = 0; x < 683; ++x)
            s.colour.pixels[size_t(y) * 683 + size_t(x)] = Opaque | uint32_t(x) << 12 | uint32_t(y);
    return s;
}

void MakeOpaque(SpriteSheets& s, const SheetRect& r)
{
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            s.mask.pixels[size_t(y) * 683 + size_t(x)] = Opaque;
}

void FillFrame(OffscreenFrame& f, uint32_t px) { std::fill(f.pixels.begin(), f.pixels.end(), px); }

TEST(SheetGeometry, KnownPlaces)
{
    struct Case {
        int cell, x, y, w, h;
    };
    const Case cells[] = {{0, 1, 456, 37, 63},     {75, 191, 776, 37, 63},  {168, 1, 1224, 37, 63},
                          {169, 536, 457, 34, 36}, {182, 573, 568, 34, 36}, {211, 0, 0, 0, 0},
                          {-1, 0, 0, 0, 0}};
    for (const Case& c : cells) {
        const SheetRect r = CellRect(c.cell);
        EXPECT_EQ(r.x, c.x) << c.cell;
        EXPECT_EQ(r.y, c.y) << c.cell;
        EXPECT_EQ(r.w, c.w) << c.cell;
        EXPECT_EQ(r.h, c.h) << c.cell;
    }
    EXPECT_EQ(TileRect(0, 1).y, 2);
    EXPECT_EQ(TileRect(0, 2).y, 154);
    EXPECT_EQ(TileRect(0, 3).y, 306);
    EXPECT_EQ(TileRect(8, 1).w, 73);
    EXPECT_EQ(TileRect(21, 1).w, 0);
}

TEST(Blit, MaskedCellKeepsTheFrameWhereTransparent)
{
    SpriteSheets s = CodedSheets();
    const SheetRect cell = CellRect(30);
    MakeOpaque(s, {cell.x, cell.y, 10, cell.h}); // only the left 10 columns are opaque
    OffscreenFrame f;
    CreateFrame(f, 200, 200);
    FillFrame(f, Opaque | 0x123456);
    DrawCell(f, s, 50, 60, 30);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool inCell = x >= 50 && x < 50 + 37 && y >= 60 && y < 60 + 63;
            const bool opaque = inCell && x < 60;
            const uint32_t px = f.Row(y)[x];
            if (opaque) {
                // dst AND black = 0, XOR colour = the colour itself.
                ASSERT_EQ(px, s.colour.At(cell.x + x - 50, cell.y + y - 60)) << x << "," << y;
            } else if (inCell) {
                // dst AND white = dst, XOR the colour sheet's pixel.
                ASSERT_EQ(px, (Opaque | ((0x123456u) ^ (s.colour.At(cell.x + x - 50, cell.y + y - 60) & 0xFFFFFF))))
                    << x << "," << y;
            } else {
                ASSERT_EQ(px, Opaque | 0x123456) << x << "," << y;
            }
        }
}

TEST(Blit, CellsAndTilesLandWhereTheyBelong)
{
    SpriteSheets s = CodedSheets();
    for (int cell : {169, 75})
        MakeOpaque(s, CellRect(cell));
    MakeOpaque(s, TileRect(8, 1));
    MakeOpaque(s, TileRect(0, 2));
    OffscreenFrame f;
    CreateFrame(f, 400, 400);

    DrawCell(f, s, 100, 200, 169); // small cells sit 30 pixels lower
    EXPECT_EQ(f.Row(230)[100], s.colour.At(536, 457));
    EXPECT_EQ(f.Row(229)[100], Opaque);
    ClearFrame(f);
    DrawIcon(f, s, 100, 200, 169);
    EXPECT_EQ(f.Row(200)[100], s.colour.At(536, 457));
    ClearFrame(f);

    DrawTile(f, s, 10, 30, 8, 1); // 73 wide, right-aligned: starts one pixel further right
    EXPECT_EQ(f.Row(30 + 75 - 93)[10 + 2], s.colour.At(381, 2));
    EXPECT_EQ(f.Row(30 + 74)[10 + 74], s.colour.At(381 + 72, 2 + 92));
    EXPECT_EQ(f.Row(30 + 75 - 93)[10 + 1], Opaque);
    ClearFrame(f);

    DrawTile(f, s, 0, 0, 0, 2); // a floor tile covers y + 38 to y + 74 of its box
    EXPECT_EQ(f.Row(38)[1], s.colour.At(1, 154));
    EXPECT_EQ(f.Row(74)[74], s.colour.At(74, 154 + 36));
    EXPECT_EQ(f.Row(37)[1], Opaque);
}

TEST(Blit, ClipsAtEveryEdgeAndIgnoresBadNumbers)
{
    SpriteSheets s = CodedSheets();
    OffscreenFrame f;
    CreateFrame(f, 50, 50);
    for (int x : {-100, -20, 30, 49, 5000})
        for (int y : {-100, -40, 20, 49, 5000}) {
            DrawCell(f, s, x, y, 10);
            DrawTile(f, s, x, y, 6, 3);
            DrawIcon(f, s, x, y, 200);
        }
    // Raw blits anywhere in 32 bits, as far as the arithmetic goes.
    for (int32_t d : {INT32_MIN, INT32_MIN + 10, -(1 << 30), 1 << 30, INT32_MAX - 10, INT32_MAX}) {
        BlitMasked(f, s, CellRect(10), d, 5);
        BlitMasked(f, s, CellRect(10), 5, d);
        BlitCopy(f, s.colour, CellRect(180), d, d);
    }
    DrawCell(f, s, 0, 0, 250);
    DrawTile(f, s, 0, 0, 99, 1);
    SpriteSheets empty; // a sheet that failed to load draws nothing harmful
    DrawCell(f, empty, 10, 10, 3);
    SUCCEED();
}

} // namespace
} // namespace ek
