// The OffscreenFrame: the one picture every tick composes, with the canvas state (font size and colour,
// brush, pen) that the drawing steps leave behind for the next. Drawn into by the renderer and screens,
// copied to the window by the shell.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "render/blit_step.h"
#include "render/colour.h"
#include "render/drawing_crew.h"
#include "render/row_kernels.h"
#include "render/text_painter.h"

namespace ek {

// A rectangle of frame pixels: (left, top) inclusive, (right, bottom) exclusive.
struct FrameArea {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
};

struct OffscreenFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // 0xFFRRGGBB, row-major; every pixel keeps the top byte 0xFF

    // Canvas state, colours as 0xBBGGRR like the game's tables.
    int32_t fontSize = 12; // points
    uint32_t fontColour = White;
    uint32_t brushColour = White;
    bool brushClear = false; // transparent text background, no fill
    uint32_t penColour = Black;
    bool penClear = false;

    // The font machinery of the window toolkit, made anew with every size of the frame by the maker the
    // program gave; a program without one (the play bot, the soak, the fuzzers) draws no text and
    // measures every text as 0 wide, which moves nothing but pixels.
    TextPainterMaker makeText = nullptr;
    std::unique_ptr<TextPainter> text;

    // Where a pixel may differ from black since the frame was last cleared: every drawing step widens
    // it on the thread that orders the step, and the clear goes no further. Two half views and a
    // small window leave most of a screen-sized frame black.
    FrameArea drawn;

    // The drawing machinery made with the frame: the row loops this processor runs best, the threads
    // that draw the map and clear the frame band by band, and room for the map's steps of one view.
    RowKernels kernels = Sse2RowKernels();
    std::unique_ptr<DrawingCrew> crew;
    std::vector<BlitStep> steps;

    OffscreenFrame();
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    uint32_t* Row(int32_t y) { return pixels.data() + size_t(y) * size_t(width); }
    const uint32_t* Row(int32_t y) const { return pixels.data() + size_t(y) * size_t(width); }
};

// Creates the frame at the given (screen) size with the canvas's first font (12 point, white) and the text
// painter of `makeText`; with `drawingThreads` threads (the caller's counted) to
// draw the map and clear the frame. Every thread count draws the same pixels.
void CreateFrame(OffscreenFrame& f, int32_t width, int32_t height, int drawingThreads = 1);
// The crew of `drawingThreads` threads (a new one only when the count changes); the pixels stay the same.
void SetDrawingThreads(OffscreenFrame& f, int drawingThreads);
// A new size for the frame (the zoom changed how many game pixels the screen has): all black, the canvas
// state kept as the last drawing step left it, the drawing threads kept.
void ResizeFrame(OffscreenFrame& f, int32_t width, int32_t height);
// The whole frame black, brush black and solid.
void ClearFrame(OffscreenFrame& f);
// Widens the drawn area by a rectangle (any numbers; clipped to the frame). Called by every step that
// writes pixels, before it writes them.
void MarkDrawn(OffscreenFrame& f, int64_t left, int64_t top, int64_t right, int64_t bottom);
// Copies the frame's rectangle at (srcX, srcY), width x height, to `out` (rows `outStride` pixels apart),
// band by band with the frame's threads. The caller has clipped the rectangle to both sides.
void CopyFrameRect(const OffscreenFrame& f, int32_t srcX, int32_t srcY, int32_t width, int32_t height, uint32_t* out,
                   size_t outStride);
// The same copy, each row turned black in the frame as it is copied, then the rest of the drawn area
// cleared as ClearFrame would: a present and the next clear in one pass over the frame.
void MoveFrameRect(OffscreenFrame& f, int32_t srcX, int32_t srcY, int32_t width, int32_t height, uint32_t* out,
                   size_t outStride);
// ClearFrame for a frame whose rectangle `done` is black already (a copy turned it black row by row).
void ClearFrameAround(OffscreenFrame& f, const FrameArea& done);
// What a copy that clears does to each row it has copied, while the row is still in the nearest cache:
// the drawn area's part of row y black. Then the copied rows (CopiedRows) are done.
void ClearDrawnRow(OffscreenFrame& f, const FrameArea& drawn, int32_t y);
FrameArea CopiedRows(const OffscreenFrame& f, int32_t srcY, int32_t height);

// Shapes in the canvas's rectangle convention: (left, top) inclusive, (right, bottom) exclusive.
// FillRect fills with the brush and ignores the pen; DrawRectangle outlines with the pen (unless clear)
// and fills the inside with the brush (unless clear).
void FillRect(OffscreenFrame& f, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t bbggrr);
void DrawRectangle(OffscreenFrame& f, int32_t left, int32_t top, int32_t right, int32_t bottom);
// A line in the pen colour from (x0, y0) up to but not including (x1, y1), clipped to the frame.
void DrawLine(OffscreenFrame& f, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// Text in the current font size and colour with (x, y) the top-left corner of the text; the background is
// filled with the brush unless the brush is clear. Text is UTF-8.
void DrawText(OffscreenFrame& f, int32_t x, int32_t y, std::string_view utf8);
int32_t TextWidth(OffscreenFrame& f, std::string_view utf8);
int32_t TextHeight(OffscreenFrame& f);

} // namespace ek
