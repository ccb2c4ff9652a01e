// The text machinery the frame draws with, behind a small interface so that the renderer knows no
// window toolkit. The Qt text painter implements it (src/shell/qt/qt_text_painter.h); the program that
// makes a frame chooses its maker, and only frame.cpp calls it.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace ek {

class TextPainter {
public:
    virtual ~TextPainter() = default;
    // (x, y) is the text's top-left corner; the background is left as it is. Text is UTF-8.
    virtual void Draw(int32_t x, int32_t y, std::string_view utf8, int32_t points, uint32_t bbggrr) = 0;
    virtual int32_t Width(std::string_view utf8, int32_t points) = 0;
    virtual int32_t Height(int32_t points) = 0;
};

// Makes a painter that draws straight into the frame's pixels (0xFFRRGGBB, row-major, width x height).
using TextPainterMaker = std::unique_ptr<TextPainter> (*)(uint32_t* pixels, int32_t width, int32_t height);

} // namespace ek
