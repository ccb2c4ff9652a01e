// The frame's canvas: clearing, rectangles and the game's font.
#include <gtest/gtest.h>

#include "render/frame.h"

namespace ek {
namespace {

// Draws on small frames and checks the pixels directly: colours go in as 0xBBGGRR and are stored
// as opaque 0xAARRGGBB. Text is only measured or counted, so no test depends on exact glyph
// shapes.
TEST(Canvas, ClearFrameLeavesBlackAndABlackBrush)
{
    OffscreenFrame f;
    CreateFrame(f, 64, 32);
    f.brushColour = 0x00FF00;
    FillRect(f, 0, 0, 64, 32, 0x0000FF);
    ClearFrame(f);
    for (uint32_t px : f.pixels)
        ASSERT_EQ(px, 0xFF000000u);
    EXPECT_EQ(f.brushColour, Black);
    EXPECT_FALSE(f.brushClear);
}

TEST(Canvas, RectangleCornersAndColourOrder)
{
    OffscreenFrame f;
    CreateFrame(f, 64, 64);
    FillRect(f, 10, 9, 20, 112, 0x0000FF);   // red in 0xBBGGRR, clipped at the bottom
    // The right and bottom edges are exclusive: columns 10 to 19 are filled, and row 112 is cut to
    // the last row, 63.
    EXPECT_EQ(f.Row(9)[10], 0xFFFF0000u);
    EXPECT_EQ(f.Row(63)[19], 0xFFFF0000u);
    EXPECT_EQ(f.Row(8)[10], 0xFF000000u);
    EXPECT_EQ(f.Row(9)[20], 0xFF000000u);
}

TEST(Canvas, GameFontHasThePixelSizesOfItsPoints)
{
    OffscreenFrame f;
    CreateFrame(f, 320, 100);
    f.fontSize = 12;
    const int w12 = TextWidth(f, "Emberkeep");
    f.fontSize = 24;
    const int w24 = TextWidth(f, "Emberkeep");
    EXPECT_GT(w12, 40);
    // Double the points give double the width, with 4 pixels allowed for rounding.
    EXPECT_NEAR(w24, 2 * w12, 4);
    f.fontSize = 12;
    f.brushClear = true;
    f.fontColour = White;
    DrawText(f, 5, 5, "Schlüssel");
    int lit = 0;
    for (uint32_t px : f.pixels)
        lit += px != 0xFF000000u;
    EXPECT_GT(lit, 30);
}

} // namespace
} // namespace ek
