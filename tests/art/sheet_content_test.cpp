// Checks the baked sprite sheets as the game reads them: every tile and cell the game draws obeys the mask
// convention and holds a picture, the facings of each pose differ, and the game's own DrawCell over a
// floor gives exactly the masked-blit result; every text colour reads on each background it is drawn on.
#include "render/colour.h"
#include "render/frame.h"
#include "render/sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using ek::SheetRect;

constexpr uint32_t Rgb = 0xFFFFFF;

class BakedSheets : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sheets = new ek::SpriteSheets;
        ek::LoadSpriteSheets(*sheets);
    }
    static void TearDownTestSuite()
    {
        delete sheets;
        sheets = nullptr;
    }
    static uint32_t Colour(int x, int y) { return sheets->colour.At(x, y) & Rgb; }
    static uint32_t Mask(int x, int y) { return sheets->mask.At(x, y) & Rgb; }

    // Every rectangle the game draws masked, with a name for failure messages.
    static std::vector<std::pair<std::string, SheetRect>> MaskedRects()
    {
        std::vector<std::pair<std::string, SheetRect>> rects;
        for (int t = 0; t <= 20; ++t)
            for (int band = 1; band <= 3; ++band)
                rects.push_back({"tile " + std::to_string(t) + " band " + std::to_string(band), ek::TileRect(t, band)});
        for (int n = 0; n < 168; ++n)
            rects.push_back({"cell " + std::to_string(n), ek::CellRect(n)});
        for (int n = 169; n <= 198; ++n)
            rects.push_back({"small cell " + std::to_string(n), ek::CellRect(n)});
        return rects;
    }

    // The colour and mask bytes of a cell, for comparing two cells.
    static std::vector<uint32_t> CellPixels(int cell)
    {
        const SheetRect r = ek::CellRect(cell);
        std::vector<uint32_t> out;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                out.push_back(Colour(x, y));
                out.push_back(Mask(x, y));
            }
        return out;
    }

    static ek::SpriteSheets* sheets;
};

ek::SpriteSheets* BakedSheets::sheets = nullptr;

TEST_F(BakedSheets, HaveTheSheetSize)
{
    for (const ek::Bitmap* b : {&sheets->colour, &sheets->mask}) {
        EXPECT_EQ(b->width, 683);
        EXPECT_EQ(b->height, 1287);
    }
}

TEST_F(BakedSheets, EveryDrawnRectKeepsTheMaskConventionAndIsNotEmpty)
{
    for (const auto& [name, r] : MaskedRects()) {
        int opaque = 0, broken = 0, leaking = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint32_t m = Mask(x, y);
                if (m == 0)
                    ++opaque;
                else if (m != Rgb)
                    ++broken;
                else if (Colour(x, y) != 0)
                    ++leaking;
            }
        EXPECT_EQ(broken, 0) << name << ": mask pixels neither black nor white";
        EXPECT_EQ(leaking, 0) << name << ": colour under a white mask would tint the floor";
        EXPECT_GT(opaque, 20) << name << " is empty";
    }
}

TEST_F(BakedSheets, FloorTilesCoverTheirWholeDiamond)
{
    // Gaps in a floor diamond would show black seams between fields.
    for (int t : {0, 1, 2, 3, 4, 5})
        for (int band = 1; band <= 3; ++band) {
            const SheetRect r = ek::TileRect(t, band);
            const int top = r.y + r.h - 37;
            for (int dy = 2; dy < 35; ++dy) {
                const int half = (dy < 18 ? dy : 36 - dy) * 2;
                for (int dx = 37 - half + 2; dx < 37 + half - 2; ++dx)
                    ASSERT_EQ(Mask(r.x + dx, top + dy), 0u)
                        << "tile " << t << " band " << band << " at " << dx << "," << dy;
            }
        }
}

TEST_F(BakedSheets, EightFacingsOfEveryPoseDiffer)
{
    for (int type = 0; type < 6; ++type)
        for (int pose : {0, 8, 16}) {
            std::vector<std::vector<uint32_t>> cells;
            for (int k = 0; k < 8; ++k)
                cells.push_back(CellPixels(28 * type + pose + k));
            for (int a = 0; a < 8; ++a)
                for (int b = a + 1; b < 8; ++b)
                    EXPECT_NE(cells[size_t(a)], cells[size_t(b)])
                        << "type " << type << " pose " << pose << ": facings " << a << " and " << b << " look alike";
        }
}

TEST_F(BakedSheets, PosesAndAnimationFramesDiffer)
{
    for (int type = 0; type < 6; ++type) {
        const int base = 28 * type;
        EXPECT_NE(CellPixels(base), CellPixels(base + 8)) << "type " << type << " step frame";
        EXPECT_NE(CellPixels(base), CellPixels(base + 16)) << "type " << type << " strike frame";
        for (int k = 24; k < 27; ++k)
            EXPECT_NE(CellPixels(base + k), CellPixels(base + k + 1)) << "type " << type << " fall frame " << k;
    }
    for (int n : {177, 180, 181, 182, 185, 186, 187, 188, 189, 190, 191})
        EXPECT_NE(CellPixels(n), CellPixels(n + 1)) << "small cells " << n << " and " << n + 1;
}

TEST_F(BakedSheets, PanelIconsBringTheirOwnDarkGround)
{
    // Icons are copied without mask, so their corners must already look like a dark panel.
    for (int n = 193; n <= 198; ++n) {
        const SheetRect r = ek::CellRect(n);
        for (auto [x, y] : {std::pair{2, 2}, {r.w - 3, 2}, {2, r.h - 3}, {r.w - 3, r.h - 3}}) {
            const uint32_t c = Colour(r.x + x, r.y + y);
            const uint32_t brightest = std::max({c >> 16 & 255, c >> 8 & 255, c & 255});
            EXPECT_LT(brightest, 80u) << "icon " << n << " corner " << x << "," << y;
        }
    }
}

TEST_F(BakedSheets, DrawCellOverAFloorFollowsTheMaskedBlit)
{
    ek::OffscreenFrame frame;
    frame.width = 240;
    frame.height = 200;
    frame.pixels.assign(size_t(frame.width) * size_t(frame.height), 0xFF000000u);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            ek::DrawTile(frame, *sheets, 37 * row - 37 * col + 120, 18 * row + 18 * col - 20, (row + col) % 4,
                         1 + row % 3);

    struct Case {
        int cell, x, y;
    };
    const Case cases[] = {{0, 100, 40},   {35, 60, 60},   {75, 140, 30},   {104, 110, 90},
                          {140, -10, 20}, {169, 90, 100}, {178, 200, 130}, {189, 30, 150}};
    for (const Case& c : cases) {
        const std::vector<uint32_t> before = frame.pixels;
        ek::DrawCell(frame, *sheets, c.x, c.y, c.cell);
        const SheetRect r = ek::CellRect(c.cell);
        const int top = c.y + (c.cell >= 169 ? 30 : 0);
        int covered = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const size_t at = size_t(y) * size_t(frame.width) + size_t(x);
                uint32_t expected = before[at] & Rgb;
                const int sx = x - c.x, sy = y - top;
                if (sx >= 0 && sy >= 0 && sx < r.w && sy < r.h) {
                    expected = (expected & Mask(r.x + sx, r.y + sy)) ^ Colour(r.x + sx, r.y + sy);
                    covered += Mask(r.x + sx, r.y + sy) == 0;
                }
                ASSERT_EQ(frame.pixels[at] & Rgb, expected) << "cell " << c.cell << " at frame pixel " << x << "," << y;
            }
        EXPECT_GT(covered, 20) << "cell " << c.cell << " left no mark";
    }
}

// Relative luminance of a colour 0xRRGGBB, as the web's accessibility rules define it.
double Luminance(uint32_t rgb)
{
    const auto linear = [](uint32_t c) {
        const double v = double(c & 0xFF) / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double Contrast(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A background the game draws text on: a rectangle of the colour sheet, of which only the pixels the
// mask lets through count when `masked`, and the text colours drawn over it.
struct TextGround {
    std::string name;
    SheetRect rect;
    bool masked;
    std::vector<uint32_t> texts;
};

// White is every screen's text, over the stone, the pictures the title's and the ending's story climb
// over, and every field of the map at every light level. Grey is the briefing's tips, over the stone
// bands or the strip of dungeon floor between them; the walls rising into that strip stay lighter, so
// that the rooms keep their shape.
std::vector<TextGround> TextGrounds()
{
    std::vector<TextGround> grounds{
        {"stone texture", ek::PictureRect(ek::Picture::StoneTexture), false, {ek::White, ek::Grey}},
        {"picture 1", ek::PictureRect(ek::Picture::Picture1), false, {ek::White}},
        {"picture 2", ek::PictureRect(ek::Picture::Picture2), false, {ek::White}},
    };
    constexpr int LastFloorTile = 5; // the flat floors, water and lava
    for (int t = 0; t <= 20; ++t)
        for (int band = 1; band <= 3; ++band) {
            std::vector<uint32_t> texts{ek::White};
            if (t <= LastFloorTile)
                texts.push_back(ek::Grey);
            grounds.push_back({"tile " + std::to_string(t) + " at light " + std::to_string(band), ek::TileRect(t, band),
                               true, texts});
        }
    return grounds;
}

std::string Hex(uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
    return text;
}

// Large text, as all of the game's is, needs 3 : 1 against its background by the accessibility rules;
// the background's average stands for it, since text runs across a whole tile or picture.
TEST_F(BakedSheets, EveryTextReadsOnEveryBackgroundItIsDrawnOn)
{
    for (const TextGround& g : TextGrounds()) {
        double sum[3] = {};
        double count = 0;
        for (int y = g.rect.y; y < g.rect.y + g.rect.h; ++y)
            for (int x = g.rect.x; x < g.rect.x + g.rect.w; ++x) {
                if (g.masked && Mask(x, y) != 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    sum[c] += double((Colour(x, y) >> (8 * c)) & 0xFF);
                ++count;
            }
        ASSERT_GT(count, 0) << g.name;
        uint32_t average = 0;
        for (int c = 0; c < 3; ++c)
            average |= uint32_t(std::lround(sum[c] / count)) << (8 * c);
        for (uint32_t text : g.texts) {
            const double contrast = Contrast(text, average);
            EXPECT_GE(contrast, 3.0) << "text " << Hex(text) << " on " << g.name << " (average " << Hex(average)
                                     << "): " << contrast << " : 1";
            RecordProperty(g.name + " " + Hex(text), std::to_string(contrast));
        }
    }
}

} // namespace
