/*
 * Lays out all the baked art on one picture for checking by eye, from top to bottom: tiles of the
 * three bands, object cells, small cells and the large pictures. Each block starts where the rows
 * of the one above end, so the row counts fix both the sheet's height and the positions. Every
 * numbered entry has a 14-pixel strip above it for its label.
 */
#include "sheets.h"

#include "sheet_layout.h"

#include <string>

namespace bake {
namespace {

// 3 × 5 digits for the cell numbers.
constexpr unsigned short Digits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// The value must not be negative, since a minus sign would index outside Digits.
void DrawNumber(Image& img, int x, int y, int value, Rgb8 colour)
{
    const std::string text = std::to_string(value);
    for (size_t i = 0; i < text.size(); ++i) {
        // Bit 14 is the top left dot and bit 0 the bottom right, read row by row.
        const unsigned bits = Digits[text[i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (bits & (1u << (14 - (row * 3 + col))))
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            // A digit is 6 pixels wide at double size, so a step of 8 leaves a gap
                            // of 2.
                            const int px = x + int(i) * 8 + col * 2 + dx, py = y + row * 2 + dy;
                            if (px >= 0 && py >= 0 && px < img.width && py < img.height)
                                img.At(px, py) = colour;
                        }
    }
}

// Enlarged by `zoom`; see-through pixels show a checkerboard so the mask can be judged.
void DrawZoomed(Image& dst, const Image& src, int x, int y, int zoom)
{
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            Rgb8 c = src.At(sx, sy);
            if (!src.OpaqueAt(sx, sy))
                c = ((sx / 4 + sy / 4) & 1) ? Rgb8{58, 40, 64} : Rgb8{40, 28, 46};
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx) {
                    // Only the right and bottom edges are clipped, so x and y must not be
                    // negative.
                    const int px = x + sx * zoom + dx, py = y + sy * zoom + dy;
                    if (px < dst.width && py < dst.height)
                        dst.At(px, py) = c;
                }
        }
}

} // namespace

Image BuildContactSheet(const BakedArt& art)
{
    const int zoom = 2, width = 1420;
    const int tileW = 78 * zoom, tileH = 96 * zoom + 14;
    const int tilesPerRow = width / tileW;
    // Rounds up, so a part-filled last row gets its space: 63 tiles at 9 per row take 7 rows.
    const int tileRows = (21 * 3 + tilesPerRow - 1) / tilesPerRow;
    const int cellW = 40 * zoom, cellH = 66 * zoom + 14, cellsPerRow = width / cellW;
    const int cellRows = (ObjectCells + cellsPerRow - 1) / cellsPerRow;
    const int smallW = 37 * zoom, smallH = 39 * zoom + 14, smallPerRow = width / smallW;
    const int smallCount = int(art.smallCells.size());
    const int smallRows = (smallCount + smallPerRow - 1) / smallPerRow;
    const int picturesY = tileRows * tileH + cellRows * cellH + smallRows * smallH;
    Image sheet(width, picturesY + 180 * zoom);
    FillOpaque(sheet, {16, 14, 18});
    const Rgb8 label{230, 220, 120};

    int i = 0;
    // The index i runs on across bands, so a band can start in the middle of a row: band 2 begins
    // at i = 21, row 2, column 3.
    for (int band = 1; band <= 3; ++band)
        for (int t = 0; t < 21; ++t, ++i) {
            const int x = (i % tilesPerRow) * tileW, y = (i / tilesPerRow) * tileH;
            DrawNumber(sheet, x + 2, y + 2, t, label);
            DrawNumber(sheet, x + 40, y + 2, band, {140, 180, 255});
            const Image& img = art.tiles[size_t(t)][size_t(band - 1)];
            // Tiles are aligned by their right and bottom edges, 148 and 200 pixels into the slot,
            // so images of different sizes share a base line. They must not exceed 74 × 93 pixels,
            // or they run into the label or the neighbours.
            DrawZoomed(sheet, img, x + (74 - img.width) * zoom, y + 14 + (93 - img.height) * zoom, zoom);
        }
    const int cellsY = tileRows * tileH;
    for (int n = 0; n < ObjectCells; ++n) {
        const int x = (n % cellsPerRow) * cellW, y = cellsY + (n / cellsPerRow) * cellH;
        DrawNumber(sheet, x + 2, y + 2, n, label);
        DrawZoomed(sheet, art.objectCells[size_t(n)], x, y + 14, zoom);
    }
    const int smallY = cellsY + cellRows * cellH;
    for (int k = 0; k < smallCount; ++k) {
        const int x = (k % smallPerRow) * smallW, y = smallY + (k / smallPerRow) * smallH;
        // Small cells are labelled with their number in the overall cell numbering, not their
        // index in this list.
        DrawNumber(sheet, x + 2, y + 2, FirstSmallCell + k, label);
        DrawZoomed(sheet, art.smallCells[size_t(k)], x, y + 14, zoom);
    }
    DrawZoomed(sheet, art.stone, 0, picturesY, zoom);
    DrawZoomed(sheet, art.picture1, 140 * zoom, picturesY, zoom);
    DrawZoomed(sheet, art.picture2, 300 * zoom, picturesY, zoom);
    return sheet;
}

} // namespace bake
