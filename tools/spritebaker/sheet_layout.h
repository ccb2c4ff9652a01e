// Where everything sits in the two sprite sheets: the field tiles in their three bands, the object cells,
// the small cells and the three pictures. Used by the sheet assembler, the contact sheet and the tests.
#pragma once

namespace bake {

constexpr int SheetWidth = 683;
constexpr int SheetHeight = 1287;
constexpr int TileTypes = 21;
constexpr int BandPitch = 152;
constexpr int ObjectCells = 169; // cells 0 to 168
constexpr int CellWidth = 37, CellHeight = 63;
constexpr int FirstSmallCell = 169, LastSmallCell = 200; // 201 to 210 lie on the stone texture
constexpr int SmallWidth = 34, SmallHeight = 36;
constexpr int PictureWidth = 150, PictureHeight = 170;
constexpr int StoneX = 534, StoneY = 753, StoneSize = 128;
constexpr int Picture1X = 533, Picture1Y = 1055;
constexpr int Picture2X = 533, Picture2Y = 884;

struct Rect {
    int x, y, w, h;
};

// band 1 to 3
inline Rect TileRect(int type, int band)
{
    static constexpr Rect table[TileTypes] = {
        {1, 1, 74, 37},    {77, 1, 74, 37},   {153, 1, 74, 37},  {1, 40, 74, 38},   {77, 40, 74, 38},
        {153, 40, 74, 38}, {229, 1, 74, 93},  {305, 1, 74, 93},  {381, 1, 73, 93},  {457, 1, 74, 93},
        {533, 1, 74, 93},  {609, 1, 74, 93},  {1, 80, 74, 70},   {77, 80, 74, 70},  {153, 96, 74, 54},
        {229, 96, 74, 54}, {305, 96, 74, 54}, {381, 96, 74, 54}, {457, 96, 74, 54}, {533, 96, 74, 54},
        {609, 96, 74, 54},
    };
    Rect r = table[type];
    r.y += BandPitch * (band - 1) + 1;
    return r;
}

inline Rect ObjectCellRect(int n) { return {1 + 38 * (n % 14), 456 + 64 * (n / 14), CellWidth, CellHeight}; }

inline Rect SmallCellRect(int n)
{
    const int m = n - FirstSmallCell;
    return {536 + 37 * (m % 4), 457 + 37 * (m / 4), SmallWidth, SmallHeight};
}

} // namespace bake
