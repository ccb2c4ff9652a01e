// What is written over the picture: the message lines, the status panel's bars, icons and score line,
// and the centred texts of the screens.
#include <gtest/gtest.h>

#include <string>

#include "map_scene.h"
#include "render/colour.h"
#include "render/panels.h"
#include "world/messages.h"

namespace ek {
namespace {

using test::CellPixel;

// All three channels are equal, so the value reads the same as BGR or RGB, and none of the bar
// colours tested below matches it.
constexpr uint32_t Backdrop = 0x404040;

// The code under test draws on f, while the wanted picture is built by hand on expected. Both
// begin with the same backdrop, so a stray pixel anywhere breaks the comparison. Members are
// initialised in order, so world has to stand before w, which refers into it.
struct PanelScene {
    std::unique_ptr<WorldState> world = std::make_unique<WorldState>();
    WorldState& w = *world;
    OffscreenFrame f, expected;
    SpriteSheets s;

    PanelScene()
    {
        w.ViewWidth = 640;
        w.ViewHeight = 480;
        for (OffscreenFrame* frame : {&f, &expected}) {
            test::CreateTextFrame(*frame, 640, 480);
            FillRect(*frame, 0, 0, 640, 480, Backdrop);
        }
        test::BuildSyntheticSheets(s);
    }
    uint32_t At(int32_t x, int32_t y) const { return f.Row(y)[x]; }
    // Text drawn into the expected frame the plain way.
    void Expect(int32_t x, int32_t y, int32_t size, uint32_t colour, const std::string& utf8)
    {
        // Brush, size and colour stay on the frame between calls, so they are set anew here and no
        // line inherits those of the line before.
        expected.brushClear = true;
        expected.fontSize = size;
        expected.fontColour = colour;
        DrawText(expected, x, y, utf8);
    }
    bool SameAsExpected() const { return f.pixels == expected.pixels; }
    bool Untouched() const
    {
        for (uint32_t p : f.pixels)
            if (p != PixelFromBgr(Backdrop))
                return false;
        return true;
    }
};

TEST(Messages, SeventhMessagePushesTheFirstOut)
{
    PanelScene p;
    const char* texts[] = {"Aaa", "Bärenfalle", "Ccc ccc", "Dd", "Eeeeeeeeee", "Fff", "Großer Heiltrank!"};
    for (const char* t : texts)
        AddMessage(p.w, t);
    DrawMessages(p.w, p.f);
    // Every shadow first, then every face, so no face is darkened by the shadow of the line above.
    for (int k = 0; k < MessageLines; ++k)
        p.Expect(41, 16 * k + 1, 12, Black, texts[k + 1]);
    // The oldest text left stands at the top: k = 2 takes texts[3], "Dd", with its face at (40,
    // 32) and its shadow at (41, 33). "Aaa" is not drawn here, so it would show up as a
    // difference.
    for (int k = 0; k < MessageLines; ++k)
        p.Expect(40, 16 * k, 12, White, texts[k + 1]);
    EXPECT_TRUE(p.SameAsExpected());
}

TEST(StatusPanel, BarsAndTheLowHealthBlink)
{
    constexpr uint32_t DarkRed = 0x000080, Red = 0x0000FF, DarkBlue = 0x800000, Blue = 0xFF0000;
    struct Case {
        int32_t health;
        uint8_t mana, frameCounter;
        uint32_t frame;
    };
    // The frame turns bright for health 1 to 19 on an odd counter: 19 at counter 7 is bright,
    // while 20 at 5, 0 at 1 and 15 at 2 stay dark.
    const Case cases[] = {
        {15, 100, 1, Red},   {15, 100, 2, DarkRed}, {0, 0, 1, DarkRed},   {-20, 40, 3, DarkRed},
        {20, 1, 5, DarkRed}, {19, 55, 7, Red},      {100, 0, 9, DarkRed},
    };
    for (const Case& c : cases) {
        PanelScene p;
        // Slot 1 is filled and passed to the panel, so a panel that read slot 0 regardless would
        // fail.
        p.w.ObjectTable[1].health = c.health;
        p.w.Players[1].mana = c.mana;
        p.w.FrameCounter = c.frameCounter;
        DrawStatusPanel(p.w, p.f, p.s, 1);
        const int32_t h = std::max(0, c.health);
        SCOPED_TRACE(testing::Message() << "health " << c.health << " counter " << int(c.frameCounter));
        EXPECT_EQ(p.At(10, 9), PixelFromBgr(c.frame));
        EXPECT_EQ(p.At(19, 111), PixelFromBgr(c.frame));
        // The bars grow upwards from row 109. Health 15 fills rows 95 to 109, so row 95 is red and
        // row 94 shows the frame again. Negative health is clamped to 0 and gives an empty bar.
        EXPECT_EQ(p.At(15, 109), PixelFromBgr(h > 0 ? Red : c.frame));
        EXPECT_EQ(p.At(15, 110 - h), PixelFromBgr(h > 0 ? Red : c.frame));
        EXPECT_EQ(p.At(15, 109 - h), PixelFromBgr(c.frame));
        EXPECT_EQ(p.At(30, 110 - c.mana), PixelFromBgr(c.mana > 0 ? Blue : DarkBlue));
        EXPECT_EQ(p.At(30, 109 - c.mana), PixelFromBgr(DarkBlue));
        EXPECT_EQ(p.At(20, 50), PixelFromBgr(Backdrop));
    }
}

TEST(StatusPanel, IconsForTheSpellAndTheKey)
{
    PanelScene p;
    p.w.Players[0].spell = 3;
    DrawStatusPanel(p.w, p.f, p.s, 0);
    EXPECT_EQ(p.At(5, 120), CellPixel(196));
    EXPECT_EQ(p.At(38, 155), CellPixel(196));
    EXPECT_EQ(p.At(5, 160), PixelFromBgr(Backdrop));

    // Nothing clears the frame between the two draws, so the empty place of the key has to be
    // checked before the key is handed out.
    p.w.Players[0].hasKey = 1;
    DrawStatusPanel(p.w, p.f, p.s, 0);
    EXPECT_EQ(p.At(5, 160), CellPixel(198));
}

TEST(StatusPanel, ScoreLineCutsLongNames)
{
    struct Case {
        const char* nameCp1252;
        uint16_t score;
        const char* line;
    };
    // Names are held in Windows-1252, where F6 is "ö", but the line is drawn from UTF-8. The last
    // name has 16 letters and loses its "p"; 65535 is the largest score the field can hold.
    const Case cases[] = {
        {"Held", 1250, "Score (Held):1250"},
        {"J\xF6rg", 0, "Score (Jörg):0"},
        {"Abcdefghijklmnop", 65535, "Score (Abcdefghijklmno):65535"},
    };
    for (const Case& c : cases) {
        PanelScene p;
        p.w.Players[0].name.Set(c.nameCp1252);
        p.w.Players[0].score = c.score;
        p.w.ObjectTable[0].health = 100;
        DrawStatusPanel(p.w, p.f, p.s, 0);
        p.Expect(10, 460, 12, White, c.line);
        // Rows above 440 are left out because the bars and icons were never drawn on the expected
        // frame.
        for (int32_t y = 440; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                ASSERT_EQ(p.f.Row(y)[x], p.expected.Row(y)[x]) << c.line << " at " << x << "," << y;
        EXPECT_TRUE(p.f.brushClear);
        EXPECT_EQ(p.f.fontColour, White);
        EXPECT_EQ(p.f.fontSize, 12);
    }
}

// A text 200 pixels wide in a 640-pixel view: shadow at 221, face at 220.
TEST(CentredText, StandsInTheMiddleWithItsShadow)
{
    PanelScene p;
    std::string text;
    // Glyph widths depend on the installed font, so the text is searched for: narrow letters are
    // added until the width reaches 200, and if that overshoots, the next round begins with one
    // more wide letter. An exact 200 gives a left edge of (640 - 200) / 2 = 220.
    for (int wide = 0; wide < 40 && TextWidth(p.f, text) != 200; ++wide) {
        text = std::string(size_t(wide), 'W');
        for (int narrow = 0; narrow < 80 && TextWidth(p.f, text) < 200; ++narrow)
            text += 'i';
    }
    ASSERT_EQ(TextWidth(p.f, text), 200) << "no test text of that width in this font";

    DrawCentredText(p.w, p.f, 100, 12, text);
    p.Expect(221, 101, 12, Black, text);
    p.Expect(220, 100, 12, White, text);
    EXPECT_TRUE(p.SameAsExpected());
    EXPECT_TRUE(p.f.brushClear);
    EXPECT_TRUE(p.f.penClear);

    PanelScene grey;
    DrawCentredGreyText(grey.w, grey.f, 100, 12, text);
    grey.Expect(221, 101, 12, Black, text);
    grey.Expect(220, 100, 12, Grey, text);
    EXPECT_TRUE(grey.SameAsExpected());
}

TEST(CentredText, DrawnOnlyWhileItsTopIsInsideTheBand)
{
    struct Case {
        int32_t y;
        bool drawn;
    };
    // A view shorter than the frame, so that a text at its bottom edge would still show.
    for (const Case c : {Case{-50, false}, Case{-49, true}, Case{399, true}, Case{400, false}}) {
        PanelScene p;
        p.w.ViewHeight = 400;
        // The large size makes a text at -49 still reach into the frame; a small one would lie
        // wholly above it and look as if it had not been drawn.
        DrawCentredText(p.w, p.f, c.y, 48, "Ehrentafel");
        EXPECT_EQ(!p.Untouched(), c.drawn) << c.y;
    }
}

} // namespace
} // namespace ek
