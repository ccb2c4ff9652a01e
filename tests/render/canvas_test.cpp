// The frame's canvas: clearing, rectangles and the game's font.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>

#include "render/frame.h"
#include "shell/qt/qt_text_painter.h"
#include "support/text_frame.h"

namespace ek {
namespace {

TEST(Canvas, ClearFrameLeavesBlackAndABlackBrush)
{
    OffscreenFrame f;
    test::CreateTextFrame(f, 64, 32);
    f.brushColour = 0x00FF00;
    FillRect(f, 0, 0, 64, 32, 0x0000FF);
    ClearFrame(f);
    for (uint32_t px : f.pixels)
        ASSERT_EQ(px, 0xFF000000u);
    EXPECT_EQ(f.brushColour, Black);
    EXPECT_FALSE(f.brushClear);
}

// The clear covers only what was drawn since the last one: text with its overhangs, lines and shapes
// cut by the edges all go.
TEST(Canvas, ClearFrameReachesEverythingDrawn)
{
    OffscreenFrame f;
    CreateFrame(f, 120, 60);
    f.fontSize = 24;
    f.brushClear = true;
    DrawText(f, -7, -9, "Wjf");
    DrawText(f, 90, 40, "ÄgQ");
    f.penColour = White;
    DrawLine(f, -30, 70, 200, 10);
    DrawRectangle(f, 100, -5, 130, 20);
    ClearFrame(f);
    for (uint32_t px : f.pixels)
        ASSERT_EQ(px, 0xFF000000u);
    EXPECT_TRUE(f.drawn.Empty());
}

TEST(Canvas, RectangleCornersAndColourOrder)
{
    OffscreenFrame f;
    test::CreateTextFrame(f, 64, 64);
    FillRect(f, 10, 9, 20, 112, 0x0000FF); // red in 0xBBGGRR, clipped at the bottom
    EXPECT_EQ(f.Row(9)[10], 0xFFFF0000u);
    EXPECT_EQ(f.Row(63)[19], 0xFFFF0000u);
    EXPECT_EQ(f.Row(8)[10], 0xFF000000u);
    EXPECT_EQ(f.Row(9)[20], 0xFF000000u);
}

TEST(Canvas, GameFontHasThePixelSizesOfItsPoints)
{
    OffscreenFrame f;
    test::CreateTextFrame(f, 320, 100);
    f.fontSize = 12;
    const int w12 = TextWidth(f, "Emberkeep");
    f.fontSize = 24;
    const int w24 = TextWidth(f, "Emberkeep");
    EXPECT_GT(w12, 40);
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

// The frame lays its glyphs out itself, so that no text costs an allocation; widths and pixels must stay
// those of Qt's own text layout of the same font, kerning included, or every centred line moves.
TEST(Canvas, TextHasTheFontsOwnWidthAndPixels)
{
    const char* texts[] = {"Emberkeep",         "TASTE ODER KLICK FÜR WEITER", "AVAWAY Tafel",
                           "Schönen Tag noch!", "Score (Jörg):65535",          "\"\"",
                           "€ „Zitat“ – Ende"};
    for (int32_t points : {8, 12, 14, 48})
        for (const char* text : texts) {
            SCOPED_TRACE(testing::Message() << points << " pt: " << text);
            const QFont font = GameFont(points);
            const QString qtext = QString::fromUtf8(text);
            OffscreenFrame f;
            test::CreateTextFrame(f, 640, 80);
            f.fontSize = points;
            f.brushClear = true;
            f.fontColour = 0x30C0FF;
            EXPECT_EQ(TextWidth(f, text), QFontMetrics(font).horizontalAdvance(qtext));
            EXPECT_EQ(TextHeight(f), QFontMetrics(font).height());
            DrawText(f, 7, 5, text);

            QImage expected(640, 80, QImage::Format_RGB32);
            expected.fill(Qt::black);
            QPainter p(&expected);
            p.setFont(font);
            p.setPen(QColor::fromRgb(PixelFromBgr(0x30C0FF)));
            p.drawText(7, 5 + QFontMetrics(font).ascent(), qtext);
            p.end();
            for (int32_t y = 0; y < 80; ++y)
                for (int32_t x = 0; x < 640; ++x)
                    ASSERT_EQ(f.Row(y)[x], expected.pixel(x, y)) << x << "," << y;
        }
}

TEST(Canvas, SolidBrushFillsTheTextsBoxFirst)
{
    OffscreenFrame f;
    test::CreateTextFrame(f, 200, 60);
    f.brushClear = false;
    f.brushColour = 0x00FF00;
    f.fontColour = White;
    DrawText(f, 10, 20, "42");
    const int32_t w = TextWidth(f, "42"), h = TextHeight(f);
    const uint32_t green = PixelFromBgr(0x00FF00);
    EXPECT_EQ(f.Row(20)[10], green);
    EXPECT_EQ(f.Row(20 + h - 1)[10 + w - 1], green);
    EXPECT_EQ(f.Row(19)[10], PixelFromBgr(Black));
    EXPECT_EQ(f.Row(20)[10 + w], PixelFromBgr(Black));
    EXPECT_EQ(f.Row(20 + h)[10], PixelFromBgr(Black));
    int ink = 0;
    for (uint32_t px : f.pixels)
        ink += px != green && px != PixelFromBgr(Black);
    EXPECT_GT(ink, 10);
}

// A text too long for the layout buffer is cut before a whole character, never inside one.
TEST(Canvas, OverlongTextIsCutAtAWholeCharacter)
{
    OffscreenFrame f;
    test::CreateTextFrame(f, 64, 32);
    std::string within = "a"; // then two-byte characters, so the limit falls inside one
    for (size_t k = 0; k < (QtTextPainter::MaxTextBytes - 1) / 2; ++k)
        within += "ü";
    const std::string beyond = within + "üüüüüü";
    EXPECT_EQ(TextWidth(f, beyond), TextWidth(f, within));
    EXPECT_GT(TextWidth(f, within), 1000);
    DrawText(f, 0, 0, beyond);
}

} // namespace
} // namespace ek
