// The OffscreenFrame: the one picture every tick composes, with the canvas state (font size and colour,
// brush, pen) that the drawing steps leave behind for the next. Drawn into by the renderer and screens,
// copied to the window by the shell.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "render/colour.h"

namespace ek {

class TextPainter;   // the font machinery of the window toolkit, behind render/text_painter.h

struct OffscreenFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;   // 0xFFRRGGBB, row-major

    // Canvas state, colours as 0xBBGGRR like the game's tables.
    int32_t fontSize = 12;          // points
    uint32_t fontColour = White;
    uint32_t brushColour = White;
    bool brushClear = false;        // transparent text background, no fill
    uint32_t penColour = Black;
    bool penClear = false;

    std::unique_ptr<TextPainter> text;

    OffscreenFrame();
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    uint32_t* Row(int32_t y) { return pixels.data() + size_t(y) * size_t(width); }
    const uint32_t* Row(int32_t y) const { return pixels.data() + size_t(y) * size_t(width); }
};

// Creates the frame at the given (screen) size with the game's font: Liberation Serif standing in for
// "Times New Roman", 12 point, regular, white.
void CreateFrame(OffscreenFrame& f, int32_t width, int32_t height);
// The whole frame black, brush black and solid.
void ClearFrame(OffscreenFrame& f);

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
