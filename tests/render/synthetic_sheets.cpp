/*
 * Fills a colour bitmap and a mask bitmap of the same size in memory. BuildSyntheticSheets first
 * sizes and clears both, then Paint stamps one solid rectangle after another, writing the colour
 * and the opaque mask value at the same index. Paint relies on the pixels being allocated already
 * and on rectangles that lie inside the sheet. Where rectangles overlap, the later one wins, so
 * the order of the paint calls matters.
 */
#include "synthetic_sheets.h"

#include "world/limits.h"

namespace ek::test {
namespace {

constexpr int32_t SheetWidth = 683;
constexpr int32_t SheetHeight = 1287;
constexpr uint32_t Opaque = 0xFF000000u;
constexpr uint32_t Transparent = 0xFFFFFFFFu;

void Paint(SpriteSheets& s, const SheetRect& r, uint32_t colour)
{
    for (int32_t y = r.y; y < r.y + r.h; ++y)
        for (int32_t x = r.x; x < r.x + r.w; ++x) {
            s.colour.pixels[size_t(y) * SheetWidth + size_t(x)] = colour;
            s.mask.pixels[size_t(y) * SheetWidth + size_t(x)] = Opaque;
        }
}

} // namespace

// Distinct, never white or black, and far from the panel and text colours.
uint32_t TilePixel(int tile, int brightness) { return 0xFF100000u | uint32_t(tile) << 8 | uint32_t(brightness); }
// The cell number is shifted above four fixed low bits, so neighbouring cells differ by 16: cell
// 18 gives 0xFF200125.
uint32_t CellPixel(int cell) { return 0xFF200000u | uint32_t(cell) << 4 | 0x5u; }
uint32_t StonePixel() { return 0xFF445566u; }
uint32_t PicturePixel(Picture p) { return p == Picture::Picture1 ? 0xFF30A030u : 0xFF3030A0u; }

void BuildSyntheticSheets(SpriteSheets& s)
{
    for (Bitmap* b : {&s.colour, &s.mask}) {
        b->width = SheetWidth;
        b->height = SheetHeight;
    }
    s.colour.pixels.assign(size_t(SheetWidth) * SheetHeight, Opaque);
    s.mask.pixels.assign(size_t(SheetWidth) * SheetHeight, Transparent);
    for (int tile = 0; tile <= LastTileType; ++tile)
        for (int b = 1; b <= 3; ++b)
            Paint(s, TileRect(tile, b), TilePixel(tile, b));
    for (int cell = 0; cell <= LastSmallCell; ++cell)
        Paint(s, CellRect(cell), CellPixel(cell));
    // The stone lies over small-cell rows 8 to 10, as on the real sheet.
    Paint(s, PictureRect(Picture::StoneTexture), StonePixel());
    Paint(s, PictureRect(Picture::Picture1), PicturePixel(Picture::Picture1));
    Paint(s, PictureRect(Picture::Picture2), PicturePixel(Picture::Picture2));
}

} // namespace ek::test
