/*
 * Turns tile, cell and picture numbers into source rectangles on the two sheets, loads those
 * sheets and copies the rectangles into the frame. A tile or cell first becomes a BlitStep,
 * holding source, target corner and shape number, and DrawStepRows then paints the wanted rows of
 * it. The shape number leads to the runs prepared at load time, so sheets and runs have to be
 * replaced together. Icons and pictures bypass the mask and go through BlitCopy.
 */
#include "render/sheets.h"

#include <algorithm>
#include <cstring>

#include "world/limits.h"

namespace ek {
namespace {

struct TileGeometry {
    int16_t left, top, width, height;
};

// Positions are for brightness 1 and one row short of the sheet's; TileRect adds that row and the
// offset of the brightness band.
constexpr TileGeometry Tiles[LastTileType + 1] = {
    {1, 1, 74, 37},    {77, 1, 74, 37},   {153, 1, 74, 37},  {1, 40, 74, 38},   {77, 40, 74, 38},  {153, 40, 74, 38},
    {229, 1, 74, 93},  {305, 1, 74, 93},  {381, 1, 73, 93},  {457, 1, 74, 93},  {533, 1, 74, 93},  {609, 1, 74, 93},
    {1, 80, 74, 70},   {77, 80, 74, 70},  {153, 96, 74, 54}, {229, 96, 74, 54}, {305, 96, 74, 54}, {381, 96, 74, 54},
    {457, 96, 74, 54}, {533, 96, 74, 54}, {609, 96, 74, 54},
};

// The source columns (or rows) [first, last) of a rectangle `size` long that land inside a frame `limit`
// long when placed at d. Worked out in 64 bits, so that no placement can overflow.
struct Span {
    int32_t first = 0;
    int32_t last = 0;
};
// A 74-wide source at d = -10 in a 640-wide frame gives [10, 74); at d = 600 it gives [0, 40).
// With nothing visible both ends are 0, so loops over the span do not run.
Span VisiblePart(int32_t d, int32_t size, int32_t limit)
{
    const int64_t first = std::max<int64_t>(0, -int64_t(d));
    const int64_t last = std::min<int64_t>(size, int64_t(limit) - d);
    return first < last ? Span{int32_t(first), int32_t(last)} : Span{};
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
    // The three brightness bands lie 152 rows apart: tile 0 at brightness 2 starts at row 1 + 152
    // + 1 = 154. Brightness is not checked here; outside 1 to 3, TileShape gives NoShape and the
    // rectangle may leave the sheet.
    return {t.left, t.top + 152 * (brightness - 1) + 1, t.width, t.height};
}

SheetRect CellRect(int32_t cell)
{
    // Object cells stand 14 to a row at a pitch of 38 x 64, so cell 15 is at (39, 520).
    if (cell >= 0 && cell <= LastObjectCell)
        return {1 + 38 * (cell % 14), 456 + 64 * (cell / 14), 37, 63};
    if (cell >= FirstSmallCell && cell <= LastSmallCell) {
        const int32_t m = cell - FirstSmallCell;
        // Small cells stand four to a row: cell 198 has m = 29, column 1 and row 7, so it is at
        // (573, 716).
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

namespace {

// The two files side by side; the colour sheet's error comes first, as if they were read in turn.
LoadedSheets ReadSheetFiles(const std::string& colourPath, const std::string& maskPath)
{
    // Room for a painter's margins, and still no gigabyte for a picture of absurd size; a smaller sheet
    // would leave tiles and figures without their pixels.
    const BitmapLimits sheetLimits{SheetMaxWidth, SheetMaxHeight, SheetWidth, SheetHeight};
    // The mask is read on a second thread while this one reads the colour sheet. If the colour
    // sheet throws, the future's destructor still waits for the mask thread, and any error of the
    // mask is dropped.
    std::future<Bitmap> mask =
        std::async(std::launch::async, [maskPath, sheetLimits] { return LoadBitmapFile(maskPath, sheetLimits); });
    LoadedSheets got;
    got.colour = LoadBitmapFile(colourPath, sheetLimits);
    got.mask = mask.get();
    PrepareSheetSpans(got.spans, got.colour, got.mask);
    return got;
}

} // namespace

void StartLoadingSpriteSheets(SpriteSheets& s, const char* colourPath, const char* maskPath)
{
    // Lets an earlier reading finish before its paths and future are replaced; its result is
    // discarded.
    if (s.pending.valid())
        s.pending.wait();
    s.pendingColourPath = colourPath;
    s.pendingMaskPath = maskPath;
    // std::async copies both paths, so the thread never touches s.
    s.pending = std::async(std::launch::async, ReadSheetFiles, s.pendingColourPath, s.pendingMaskPath);
}

void LoadSpriteSheets(SpriteSheets& s, const char* colourPath, const char* maskPath)
{
    const bool begun = s.pending.valid() && s.pendingColourPath == colourPath && s.pendingMaskPath == maskPath;
    // Moved out first, so that s.pending is empty even when get() throws and a later call reads
    // the files afresh. A reading of other files is waited for and dropped when this local goes
    // out of scope.
    std::future<LoadedSheets> pending = std::move(s.pending);
    LoadedSheets got = begun ? pending.get() : ReadSheetFiles(colourPath, maskPath);
    // Reached only when both sheets have loaded, so a failure leaves the old sheets and runs in
    // place.
    s.colour = std::move(got.colour);
    s.mask = std::move(got.mask);
    s.spans = std::move(got.spans);
}

void BlitMasked(OffscreenFrame& f, const SpriteSheets& s, const SheetRect& src, int32_t dx, int32_t dy)
{
    DrawStep(f, s, BlitStep{src, dx, dy, NoShape});
}

void MarkStepDrawn(OffscreenFrame& f, const BlitStep& step)
{
    MarkDrawn(f, step.dx, step.dy, int64_t(step.dx) + step.src.w, int64_t(step.dy) + step.src.h);
}

void DrawStep(OffscreenFrame& f, const SpriteSheets& s, const BlitStep& step)
{
    MarkStepDrawn(f, step);
    DrawStepRows(f, s, step, 0, f.height);
}

void DrawStepRows(OffscreenFrame& f, const SpriteSheets& s, const BlitStep& step, int32_t rowFirst, int32_t rowLast)
{
    const SheetRect& src = step.src;
    const int32_t dx = step.dx, dy = step.dy;
    const auto [x0, x1] = VisiblePart(dx, src.w, f.width);
    const Span rows = VisiblePart(dy, src.h, f.height);
    // Rows of the band only, in source rows; worked out in 64 bits like the rest.
    const int64_t bandFirst = std::max<int64_t>(rows.first, int64_t(rowFirst) - dy);
    // A step at dy = 150, 74 rows high, in the band [100, 200) paints source rows 0 to 49; the
    // next band takes over at row 50.
    const int64_t bandLast = std::min<int64_t>(rows.last, int64_t(rowLast) - dy);
    if (x0 >= x1 || bandFirst >= bandLast)
        return;
    const int32_t y0 = int32_t(bandFirst), y1 = int32_t(bandLast);
    const MaskRowFunction maskRow = f.kernels.maskRow;
    // The prepared flag must be tested, because firstRow starts out as zeros and would otherwise
    // pass for a valid row index.
    const int32_t firstRow =
        step.shape >= 0 && step.shape < ShapeCount && s.spans.prepared ? s.spans.firstRow[size_t(step.shape)] : NoShape;
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* out = f.Row(dy + y) + dx;
        const int32_t sy = src.y + y;
        // The full source width is tested, not just the visible columns, since the pointers below
        // start at src.x. Rows failing this go pixel by pixel, where anything outside a sheet
        // leaves the frame's colour unchanged.
        const bool inside = sy >= 0 && sy < s.colour.height && sy < s.mask.height && src.x >= 0 &&
                            src.x + src.w <= s.colour.width && src.x + src.w <= s.mask.width;
        if (!inside) {
            for (int32_t x = x0; x < x1; ++x)
                out[x] = ((out[x] & MaskAt(s.mask, src.x + x, sy)) ^ ColourAt(s.colour, src.x + x, sy)) | 0xFF000000u;
            continue;
        }
        const uint32_t* m = &s.mask.pixels[size_t(sy) * size_t(s.mask.width) + size_t(src.x)];
        const uint32_t* c = &s.colour.pixels[size_t(sy) * size_t(s.colour.width) + size_t(src.x)];
        if (firstRow == NoShape) {
            maskRow(out + x0, m + x0, c + x0, x1 - x0);
            continue;
        }
        const size_t row = size_t(firstRow) + size_t(y);
        // The next row's entry ends this row's runs; a wholly transparent row has equal entries
        // and draws nothing.
        for (uint32_t k = s.spans.rowFirstSpan[row]; k < s.spans.rowFirstSpan[row + 1]; ++k) {
            const SheetSpan& span = s.spans.spans[k];
            // Runs count columns from the shape's left edge, as x0 and x1 do, so clipping is a
            // plain intersection: [5, 40) within [10, 30) gives [10, 30).
            const int32_t a = std::max<int32_t>(span.first, x0), b = std::min<int32_t>(span.last, x1);
            if (a >= b)
                continue;
            if (span.copy)
                std::memcpy(out + a, c + a, size_t(b - a) * sizeof(uint32_t));
            else
                maskRow(out + a, m + a, c + a, b - a);
        }
    }
}

void BlitCopy(OffscreenFrame& f, const Bitmap& b, const SheetRect& src, int32_t dx, int32_t dy)
{
    const auto [x0, x1] = VisiblePart(dx, src.w, f.width);
    const auto [y0, y1] = VisiblePart(dy, src.h, f.height);
    MarkDrawn(f, int64_t(dx) + x0, int64_t(dy) + y0, int64_t(dx) + x1, int64_t(dy) + y1);
    // A row that lies wholly inside the sheet is one copy; the screens' backgrounds are made of them.
    const bool columnsInside = x0 < x1 && int64_t(src.x) + x0 >= 0 && int64_t(src.x) + x1 <= b.width;
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* out = f.Row(dy + y);
        const int32_t sy = src.y + y;
        if (columnsInside && sy >= 0 && sy < b.height) {
            std::memcpy(out + dx + x0, &b.pixels[size_t(sy) * size_t(b.width) + size_t(src.x + x0)],
                        size_t(x1 - x0) * sizeof(uint32_t));
            continue;
        }
        // Without a mask, pixels outside the sheet come out black here instead of leaving the
        // frame as it was.
        for (int32_t x = x0; x < x1; ++x)
            out[dx + x] = ColourAt(b, src.x + x, sy);
    }
}

BlitStep TileStep(int32_t x, int32_t y, int32_t tile, int32_t brightness)
{
    const SheetRect r = TileRect(tile, brightness);
    // A 74 x 37 tile for the box at (100, 200) lands at (101, 238). One 93 high starts 18 rows
    // above its box.
    return {r, x + 75 - r.w, y + 75 - r.h, TileShape(tile, brightness)};
}

BlitStep CellStep(int32_t x, int32_t y, int32_t cell)
{
    const SheetRect r = CellRect(cell);
    return {r, x, cell >= FirstSmallCell ? y + 30 : y, CellShape(cell)};
}

void DrawTile(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t tile, int32_t brightness)
{
    const BlitStep step = TileStep(x, y, tile, brightness);
    // An unknown tile has an empty source; leaving here also keeps it out of the drawn area.
    if (step.src.w > 0)
        DrawStep(f, s, step);
}

void DrawCell(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t cell)
{
    const BlitStep step = CellStep(x, y, cell);
    if (step.src.w > 0)
        DrawStep(f, s, step);
}

void DrawIcon(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t cell)
{
    // Object cells are refused, though CellRect knows them. The copy is unmasked, so the icon's
    // whole rectangle overwrites the frame.
    if (cell < FirstSmallCell || cell > LastSmallCell)
        return;
    BlitCopy(f, s.colour, CellRect(cell), x, y);
}

void DrawPicture(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, Picture p)
{
    BlitCopy(f, s.colour, PictureRect(p), x, y);
}

} // namespace ek
