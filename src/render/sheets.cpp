#include "render/sheets.h"

#include <algorithm>
#include <cstring>

#include "world/limits.h"

namespace ek {
namespace {

struct TileGeometry {
    int16_t left, top, width, height;
};

constexpr TileGeometry Tiles[LastTileType + 1] = {
    {1, 1, 74, 37},    {77, 1, 74, 37},   {153, 1, 74, 37},  {1, 40, 74, 38},   {77, 40, 74, 38},
    {153, 40, 74, 38}, {229, 1, 74, 93},  {305, 1, 74, 93},  {381, 1, 73, 93},  {457, 1, 74, 93},
    {533, 1, 74, 93},  {609, 1, 74, 93},  {1, 80, 74, 70},   {77, 80, 74, 70},  {153, 96, 74, 54},
    {229, 96, 74, 54}, {305, 96, 74, 54}, {381, 96, 74, 54}, {457, 96, 74, 54}, {533, 96, 74, 54},
    {609, 96, 74, 54},
};

// The source columns (or rows) [first, last) of a rectangle `size` long that land inside a frame `limit`
// long when placed at d. Worked out in 64 bits, so that no placement can overflow.
struct Span {
    int32_t first = 0;
    int32_t last = 0;
};
Span VisiblePart(int32_t d, int32_t size, int32_t limit)
{
    const int64_t first = std::max<int64_t>(0, -int64_t(d));
    const int64_t last = std::min<int64_t>(size, int64_t(limit) - d);
    return first < last ? Span{int32_t(first), int32_t(last)} : Span{};
}

// One row of the masked blit, four pixels at a time: at -O2 GCC leaves the plain loop scalar (it would
// need a run-time overlap check), and the tiles are most of every frame's drawing.
using Pixels4 = uint32_t __attribute__((vector_size(16)));
void MaskRow(uint32_t* out, const uint32_t* m, const uint32_t* c, int32_t n)
{
    const Pixels4 opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        Pixels4 o, mv, cv;
        std::memcpy(&o, out + x, sizeof o);
        std::memcpy(&mv, m + x, sizeof mv);
        std::memcpy(&cv, c + x, sizeof cv);
        o = ((o & mv) ^ cv) | opaque;
        std::memcpy(out + x, &o, sizeof o);
    }
    for (; x < n; ++x)
        out[x] = ((out[x] & m[x]) ^ c[x]) | 0xFF000000u;
}

// Pixels outside a sheet count as transparent: mask white, colour black.
uint32_t MaskAt(const Bitmap& b, int32_t x, int32_t y) { return b.Contains(x, y) ? b.At(x, y) : 0xFFFFFFFFu; }
uint32_t ColourAt(const Bitmap& b, int32_t x, int32_t y) { return b.Contains(x, y) ? b.At(x, y) : 0xFF000000u; }

} // namespace

SheetRect TileRect(int32_t tile, int32_t brightness)
{
    if (tile < 0 || tile > LastTileType)
        return {};
    const TileGeometry& t = Tiles[tile];
    return {t.left, t.top + 152 * (brightness - 1) + 1, t.width, t.height};
}

SheetRect CellRect(int32_t cell)
{
    if (cell >= 0 && cell <= LastObjectCell)
        return {1 + 38 * (cell % 14), 456 + 64 * (cell / 14), 37, 63};
    if (cell >= FirstSmallCell && cell <= LastSmallCell) {
        const int32_t m = cell - FirstSmallCell;
        return {536 + 37 * (m % 4), 457 + 37 * (m / 4), 34, 36};
    }
    return {};
}

SheetRect PictureRect(Picture p)
{
    switch (p) {
    case Picture::StoneTexture: return {534, 753, 128, 128};
    case Picture::Picture1: return {533, 1055, 150, 170};
    case Picture::Picture2: return {533, 884, 150, 170};
    }
    return {};
}

void LoadSpriteSheets(SpriteSheets& s, const char* colourPath, const char* maskPath)
{
    // Room for a painter's margins, and still no gigabyte for a picture of absurd size.
    const BitmapLimits sheetLimits{SheetMaxWidth, SheetMaxHeight};
    Bitmap colour = LoadBitmapFile(colourPath, sheetLimits);
    Bitmap mask = LoadBitmapFile(maskPath, sheetLimits);
    s.colour = std::move(colour);
    s.mask = std::move(mask);
}

void BlitMasked(OffscreenFrame& f, const SpriteSheets& s, const SheetRect& src, int32_t dx, int32_t dy)
{
    const auto [x0, x1] = VisiblePart(dx, src.w, f.width);
    const auto [y0, y1] = VisiblePart(dy, src.h, f.height);
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* out = f.Row(dy + y);
        const int32_t sy = src.y + y;
        const bool inside = sy >= 0 && sy < s.colour.height && sy < s.mask.height && src.x >= 0 &&
                            src.x + src.w <= s.colour.width && src.x + src.w <= s.mask.width;
        if (inside) {
            const uint32_t* m = &s.mask.pixels[size_t(sy) * size_t(s.mask.width) + size_t(src.x)];
            const uint32_t* c = &s.colour.pixels[size_t(sy) * size_t(s.colour.width) + size_t(src.x)];
            MaskRow(out + dx + x0, m + x0, c + x0, x1 - x0);
        } else {
            for (int32_t x = x0; x < x1; ++x)
                out[dx + x] = ((out[dx + x] & MaskAt(s.mask, src.x + x, sy)) ^ ColourAt(s.colour, src.x + x, sy)) |
                              0xFF000000u;
        }
    }
}

void BlitCopy(OffscreenFrame& f, const Bitmap& b, const SheetRect& src, int32_t dx, int32_t dy)
{
    const auto [x0, x1] = VisiblePart(dx, src.w, f.width);
    const auto [y0, y1] = VisiblePart(dy, src.h, f.height);
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* out = f.Row(dy + y);
        for (int32_t x = x0; x < x1; ++x)
            out[dx + x] = ColourAt(b, src.x + x, src.y + y);
    }
}

void DrawTile(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t tile, int32_t brightness)
{
    const SheetRect r = TileRect(tile, brightness);
    if (r.w > 0)
        BlitMasked(f, s, r, x + 75 - r.w, y + 75 - r.h);
}

void DrawCell(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t cell)
{
    const SheetRect r = CellRect(cell);
    if (r.w > 0)
        BlitMasked(f, s, r, x, cell >= FirstSmallCell ? y + 30 : y);
}

void DrawIcon(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t cell)
{
    if (cell < FirstSmallCell || cell > LastSmallCell)
        return;
    BlitCopy(f, s.colour, CellRect(cell), x, y);
}

void DrawPicture(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, Picture p)
{
    BlitCopy(f, s.colour, PictureRect(p), x, y);
}

} // namespace ek
