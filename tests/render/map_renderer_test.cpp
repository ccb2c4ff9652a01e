// The isometric renderer on synthetic sheets: what is culled, the order of objects on one field, the
// lift on raised floor, the few-details block and the debug overlay.
#include <gtest/gtest.h>

#include "map_scene.h"
#include "render/colour.h"
#include "render/map_renderer.h"

namespace ek {
namespace {

using test::CellPixel;
using test::MapScene;
using test::TilePixel;

TEST(MapRenderer, UnlitFieldHidesItsTileAndObjects)
{
    MapScene m;
    m.Field(50, 50, 0, Unlit);
    m.Field(50, 51, 0, 1);
    m.Put(5, 50, 50, 3);
    m.Put(6, 50, 50, 170);
    RenderMap(m.w, m.f, m.s, true);
    EXPECT_EQ(m.Count(TilePixel(0, 1)), 74 * 37); // the lit neighbour, nothing else
    EXPECT_EQ(m.Count(PixelFromBgr(Black)), 800 * 600 - 74 * 37);
}

TEST(MapRenderer, LowerSlotIsDrawnOnTopOfItsField)
{
    MapScene m;
    m.Field(50, 50, 0, 1);
    m.Put(100, 50, 50, 3);
    m.Put(4, 50, 50, 2);
    m.Put(0, 50, 50, 1);
    RenderMap(m.w, m.f, m.s, true);
    EXPECT_EQ(m.At(380, 270), CellPixel(1));

    m.w.ObjectTable[0].active = 0;
    RenderMap(m.w, m.f, m.s, true);
    EXPECT_EQ(m.At(380, 270), CellPixel(2));
}

TEST(MapRenderer, ObjectsOnRaisedFloorStandFifteenPixelsHigher)
{
    struct Case {
        uint8_t tile;
        int lift;
    };
    for (const Case c : {Case{0, 40}, Case{13, 40}, Case{14, 55}, Case{15, 55}}) {
        MapScene m;
        m.Field(50, 50, c.tile, 1);
        m.Put(7, 50, 50, 9); // reference point (15, 1840) is drawn at (375, 300)
        RenderMap(m.w, m.f, m.s, true);
        EXPECT_EQ(m.At(380, 300 - c.lift), CellPixel(9)) << int(c.tile);
        EXPECT_NE(m.At(380, 300 - c.lift - 1), CellPixel(9)) << int(c.tile);
    }
}

TEST(MapRenderer, FewDetailsDrawOnlyTheBlockAroundTheFollowedObject)
{
    struct Case {
        int row, col;
        bool fewDetails;
    };
    const Case cases[] = {{46, 46, true}, {54, 54, true}, {45, 50, false}, {50, 55, false}, {54, 46, true}};
    for (const Case& c : cases) {
        MapScene m;
        for (int k = 0; k < MapFields; ++k) {
            m.w.TileMap[k] = 0;
            m.w.LightMap[k] = 1;
        }
        m.Field(c.row, c.col, 2, 1);
        m.Put(1, 50, 50, 0);
        m.w.FollowedSlot = 1;
        // (x + 5, y + 40) of a field's box is painted by no field that comes after it.
        const Point b = m.Box(c.row, c.col);
        RenderMap(m.w, m.f, m.s, false);
        EXPECT_EQ(m.At(b.x + 5, b.y + 40) == TilePixel(2, 1), c.fewDetails) << c.row << "," << c.col;
        ClearFrame(m.f);
        RenderMap(m.w, m.f, m.s, true);
        EXPECT_EQ(m.At(b.x + 5, b.y + 40), TilePixel(2, 1)) << c.row << "," << c.col;
    }
}

// Every field whose box meets the view is drawn, in painter's order, wherever the view lies: over the
// map's corners and edges, at half width, at odd sizes, far off the map.
TEST(MapRenderer, EveryFieldWhoseBoxMeetsTheViewIsDrawn)
{
    struct View {
        int32_t x, y, width, height;
    };
    const View views[] = {{4500 - 360, 1800 - 260, 800, 600}, {4500 - 3800, -40, 800, 600},
                          {4500 + 3000, 3100, 400, 600},      {4500 - 30, -70, 333, 257},
                          {4500 - 400, 3300, 800, 1},         {-90000, 70000, 800, 600}};
    for (const View& v : views) {
        MapScene m;
        for (int k = 0; k < MapFields; ++k) {
            m.w.TileMap[k] = uint8_t(k % 4);
            m.w.LightMap[k] = uint8_t(k % 3 + 1);
        }
        m.w.ViewX = v.x;
        m.w.ViewY = v.y;
        m.w.ViewWidth = v.width;
        m.w.ViewHeight = v.height;
        RenderMap(m.w, m.f, m.s, true);
        OffscreenFrame expected;
        CreateFrame(expected, m.f.width, m.f.height);
        for (int32_t i = 0; i < MapSize; ++i)
            for (int32_t j = 0; j < MapSize; ++j) {
                const Point b = m.Box(i, j);
                if (b.x > -75 && b.x < v.width && b.y > -75 && b.y < v.height)
                    DrawTile(expected, m.s, b.x, b.y, m.w.TileMap[FieldIndex(i, j)], m.w.LightMap[FieldIndex(i, j)]);
            }
        ASSERT_EQ(m.f.pixels, expected.pixels) << "view at " << v.x << "," << v.y;
    }
}

TEST(MapRenderer, StrayFollowedSlotAndWildPositionsDrawNothing)
{
    MapScene m;
    m.Field(50, 50, 0, 1);
    m.w.FollowedSlot = 200;
    RenderMap(m.w, m.f, m.s, false);
    EXPECT_EQ(m.Count(PixelFromBgr(Black)), 800 * 600);

    m.Put(3, 50, 50, 4).row = 101;
    GameObject& far = m.Put(4, 50, 50, 5);
    far.x = INT32_MIN;
    far.y = INT32_MAX;
    RenderMap(m.w, m.f, m.s, true);
    EXPECT_EQ(m.Count(TilePixel(0, 1)), 74 * 37);
    EXPECT_EQ(m.Count(CellPixel(4)), 0);
    EXPECT_EQ(m.Count(CellPixel(5)), 0);
}

TEST(MapRenderer, DebugOverlayShowsHealthAndTheCreaturesTargets)
{
    MapScene m;
    m.w.DebugMode = 1;
    m.Field(50, 50, 0, 1);
    m.Put(2, 50, 50, 3).target = 3;   // point (375, 260)
    m.Put(3, 50, 52, 3).health = 42;  // point (301, 296), on a dark field
    m.Put(0, 30, 30, 0).target = 2;   // players get no line
    m.Put(4, 60, 60, 0).target = 150; // a target beyond the table is none
    RenderMap(m.w, m.f, m.s, true);

    const int grey = m.Count(PixelFromBgr(Grey));
    EXPECT_GT(grey, 60);
    EXPECT_LT(grey, 80);
    // The white outline covers exactly the 5 x 5 pixels from the object's point, as a rectangle to 5 px
    // right and down of it is drawn; around it and inside it there is no white.
    for (int y = 258; y < 268; ++y)
        for (int x = 372; x < 383; ++x) {
            const bool outline =
                x >= 375 && x <= 379 && y >= 260 && y <= 264 && (x == 375 || x == 379 || y == 260 || y == 264);
            EXPECT_EQ(m.At(x, y) == PixelFromBgr(White), outline) << x << ", " << y;
        }
    EXPECT_EQ(m.At(377, 262), PixelFromBgr(Black)); // filled with the brush the present left
    EXPECT_FALSE(m.f.penClear);

    auto inkAboveSlot2 = [&] {
        int n = 0;
        for (int y = 245; y < 258; ++y)
            for (int x = 375; x < 400; ++x)
                n += test::IsInk(m.At(x, y));
        return n;
    };
    EXPECT_GT(inkAboveSlot2(), 0);
    ClearFrame(m.f);
    RenderMap(m.w, m.f, m.s, false); // few details: no numbers, lines still
    EXPECT_EQ(inkAboveSlot2(), 0);
    EXPECT_GT(m.Count(PixelFromBgr(Grey)), 60);
}

} // namespace
} // namespace ek
