#include "render/sheet_spans.h"

#include <algorithm>

#include "render/sheets.h"

namespace ek {
namespace {

enum class PixelKind : uint8_t { Transparent, Opaque, Masked };

// Read as the masked blit combines them: frame AND mask XOR colour, top byte forced opaque. A black mask
// gives the colour whatever the frame holds; a white mask with a black colour gives the frame back.
PixelKind KindOf(uint32_t mask, uint32_t colour)
{
    if ((mask & 0xFFFFFFu) == 0xFFFFFFu && (colour & 0xFFFFFFu) == 0)
        return PixelKind::Transparent;
    if ((mask & 0xFFFFFFu) == 0 && (colour >> 24) == 0xFFu)
        return PixelKind::Opaque;
    return PixelKind::Masked;
}

// Short copies and short gaps cost more as separate calls than as part of a masked run, and the
// masked blit gives every kind of pixel its right value.
constexpr int ShortestCopy = 8;
constexpr int ShortestGap = 4;

void AddRowSpans(std::vector<SheetSpan>& spans, const PixelKind* kinds, int32_t w)
{
    const size_t rowStart = spans.size();
    for (int32_t x = 0; x < w;) {
        const PixelKind k = kinds[x];
        int32_t end = x + 1;
        while (end < w && kinds[end] == k)
            ++end;
        if (k != PixelKind::Transparent) {
            const SheetSpan s{uint16_t(x), uint16_t(end), k == PixelKind::Opaque && end - x >= ShortestCopy};
            const bool joins =
                spans.size() > rowStart && !spans.back().copy && !s.copy && s.first - spans.back().last < ShortestGap;
            if (joins)
                spans.back().last = s.last;
            else
                spans.push_back(s);
        }
        x = end;
    }
}

void AddShape(SheetSpans& out, int shape, const SheetRect& r, const Bitmap& colour, const Bitmap& mask)
{
    out.firstRow[size_t(shape)] = NoShape;
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > colour.width || r.x + r.w > mask.width ||
        r.y + r.h > colour.height || r.y + r.h > mask.height || r.w > 0xFFFF)
        return;
    out.firstRow[size_t(shape)] = int32_t(out.rowFirstSpan.size());
    std::vector<PixelKind> kinds(size_t(r.w));
    for (int32_t y = 0; y < r.h; ++y) {
        for (int32_t x = 0; x < r.w; ++x)
            kinds[size_t(x)] = KindOf(mask.At(r.x + x, r.y + y), colour.At(r.x + x, r.y + y));
        out.rowFirstSpan.push_back(uint32_t(out.spans.size()));
        AddRowSpans(out.spans, kinds.data(), r.w);
    }
}

} // namespace

int TileShape(int32_t tile, int32_t brightness)
{
    if (tile < 0 || tile > LastTileType || brightness < 1 || brightness > 3)
        return NoShape;
    return tile * 3 + brightness - 1;
}

int CellShape(int32_t cell) { return cell >= 0 && cell <= LastSmallCell ? TileShapes + cell : NoShape; }

void PrepareSheetSpans(SheetSpans& out, const Bitmap& colour, const Bitmap& mask)
{
    out.rowFirstSpan.clear();
    out.spans.clear();
    for (int32_t tile = 0; tile <= LastTileType; ++tile)
        for (int32_t b = 1; b <= 3; ++b)
            AddShape(out, TileShape(tile, b), TileRect(tile, b), colour, mask);
    for (int32_t cell = 0; cell <= LastSmallCell; ++cell)
        AddShape(out, CellShape(cell), CellRect(cell), colour, mask);
    out.rowFirstSpan.push_back(uint32_t(out.spans.size()));
    out.prepared = true;
}

} // namespace ek
