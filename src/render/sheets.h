// The two sprite sheets ("gfx256.bmp" colour, "inv256.bmp" mask), the geometry of every tile, cell and
// picture in them, and the blitters that copy them into the frame. Used by every drawing step.
#pragma once
#include <cstdint>
#include <future>
#include <string>

#include "render/bitmap.h"
#include "render/blit_step.h"
#include "render/frame.h"
#include "render/sheet_spans.h"

namespace ek {

inline constexpr const char* SpriteSheetFile = "gfx256.bmp";
inline constexpr const char* MaskSheetFile = "inv256.bmp";
// The sheets read: at least the 683 x 1287 pixels of the layout, at most three times that each way.
inline constexpr int32_t SheetWidth = 683;
inline constexpr int32_t SheetHeight = 1287;
inline constexpr int32_t SheetMaxWidth = 3 * SheetWidth;
inline constexpr int32_t SheetMaxHeight = 3 * SheetHeight;

// Both sheets as read from their files, with their runs.
struct LoadedSheets {
    Bitmap colour;
    Bitmap mask;
    SheetSpans spans;
};

struct SpriteSheets {
    Bitmap colour;    // SpriteSheet
    Bitmap mask;      // MaskSheet: black where the sprite is opaque, white where it is transparent
    SheetSpans spans; // made by LoadSpriteSheets; sheets filled by hand draw without them

    // A reading of the files begun early (StartLoadingSpriteSheets), taken over by LoadSpriteSheets.
    std::future<LoadedSheets> pending;
    std::string pendingColourPath;
    std::string pendingMaskPath;
};

// Source rectangles. A tile type above 20 or a cell outside 0..210 gives an empty rectangle.
SheetRect TileRect(int32_t tile, int32_t brightness);
SheetRect CellRect(int32_t cell);
enum class Picture { StoneTexture, Picture1, Picture2 };
SheetRect PictureRect(Picture p);

// Throws IoError naming the missing or broken file (the colour sheet's first); nothing is replaced
// unless both sheets load. Takes over a reading of the same files that StartLoadingSpriteSheets began.
void LoadSpriteSheets(SpriteSheets& s, const char* colourPath = SpriteSheetFile, const char* maskPath = MaskSheetFile);
// Begins reading and decoding both files on threads of their own, so that the work runs while the
// window toolkit starts; called by main before the main window is made. Changes nothing visible yet.
void StartLoadingSpriteSheets(SpriteSheets& s, const char* colourPath = SpriteSheetFile,
                              const char* maskPath = MaskSheetFile);

// (x, y) is the top-left of the field's 75 x 75 box; the tile is drawn right- and bottom-aligned in it.
void DrawTile(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t tile, int32_t brightness);
// Object cells 0..168 at (x, y); small cells 169..210 at (x, y + 30).
void DrawCell(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t cell);
// Unmasked small cell 169..210 at (x, y).
void DrawIcon(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, int32_t cell);
void DrawPicture(OffscreenFrame& f, const SpriteSheets& s, int32_t x, int32_t y, Picture p);

// The raster operations themselves: mask AND, then colour XOR; and a plain copy.
void BlitMasked(OffscreenFrame& f, const SpriteSheets& s, const SheetRect& src, int32_t dx, int32_t dy);
// A masked step, the frame's drawn area widened first.
void DrawStep(OffscreenFrame& f, const SpriteSheets& s, const BlitStep& step);
// The part of a masked step that falls on the frame rows [rowFirst, rowLast); with the step's runs,
// opaque columns are copied and transparent ones skipped, to the same pixels. The drawn area is left
// alone, since bands of one step run on several threads: the thread that lists the steps marks them
// (MarkStepDrawn).
void MarkStepDrawn(OffscreenFrame& f, const BlitStep& step);
void DrawStepRows(OffscreenFrame& f, const SpriteSheets& s, const BlitStep& step, int32_t rowFirst, int32_t rowLast);
// The steps of a tile and of a cell as DrawTile and DrawCell make them; an empty source for nothing.
BlitStep TileStep(int32_t x, int32_t y, int32_t tile, int32_t brightness);
BlitStep CellStep(int32_t x, int32_t y, int32_t cell);
void BlitCopy(OffscreenFrame& f, const Bitmap& b, const SheetRect& src, int32_t dx, int32_t dy);

} // namespace ek
