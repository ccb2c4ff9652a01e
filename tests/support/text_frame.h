// A frame for the tests that look at text: drawn with the Qt text painter, as the window's frame is.
// Used by the canvas, renderer and screen tests.
#pragma once
#include <cstdint>

#include "render/frame.h"
#include "shell/qt/qt_text_painter.h"

namespace ek::test {

inline void CreateTextFrame(OffscreenFrame& f, int32_t width, int32_t height)
{
    f.makeText = MakeQtTextPainter;
    CreateFrame(f, width, height);
}

} // namespace ek::test
