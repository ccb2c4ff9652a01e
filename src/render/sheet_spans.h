// The runs of every tile and cell of the loaded sheets, row by row: which columns are fully opaque (the
// colour is copied), which need the mask and the colour, and which are transparent (left alone). Made
// once when the sheets are loaded; read by the blitters.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "world/limits.h"

namespace ek {

struct Bitmap;
struct SheetRect;

// Source columns [first, last) of one row of a shape; `copy`: every pixel there is opaque.
struct SheetSpan {
    uint16_t first = 0;
    uint16_t last = 0;
    bool copy = false;
};

// A shape is a tile in one brightness band (tile × 3 + band − 1) or a cell (63 + cell).
inline constexpr int TileShapes = (LastTileType + 1) * 3;
inline constexpr int ShapeCount = TileShapes + LastSmallCell + 1;
inline constexpr int NoShape = -1;
int TileShape(int32_t tile, int32_t brightness);
int CellShape(int32_t cell);

struct SheetSpans {
    // Per shape, the index of its first row in rowFirstSpan, or -1: no runs (the shape reaches outside
    // a sheet, or the sheets were not prepared), and the plain masked blit draws it.
    std::array<int32_t, ShapeCount> firstRow{};
    std::vector<uint32_t> rowFirstSpan; // per row, its first span; one more entry closes the last row
    std::vector<SheetSpan> spans;
    bool prepared = false;
};

// Works the runs out from the two sheets; a rectangle not wholly inside both gets none.
void PrepareSheetSpans(SheetSpans& out, const Bitmap& colour, const Bitmap& mask);

} // namespace ek
