/*
 * Copies the composed frame to the paint box and clears it for the next drawing.
 */
#include "shell/screens/present.h"

#include <algorithm>

#include "render/panels.h"
#include "shell/platform.h"

namespace ek {

void PresentFrame(Game& g)
{
    if (!g.netNote.empty())
        DrawCentredText(g.w, g.frame, g.w.ViewHeight / 2 + 48, 14, g.netNote);
    // Leaves the brush black and opaque, whatever the drawing before had set.
    g.frame.brushColour = Black;
    g.frame.brushClear = false;
    // The smaller size wins, so a paint box larger than the frame never asks for pixels beyond it.
    const int32_t w = std::min(g.platform.PaintWidth(), g.frame.width);
    const int32_t h = std::min(g.platform.PaintHeight(), g.frame.height);
    g.platform.PresentFrame(g.frame, w, h, 0, 0);
    ClearFrame(g.frame);
}

void PresentHalf(Game& g, int32_t width, int32_t dstX)
{
    const int32_t w = std::min(width, g.frame.width);
    const int32_t h = std::min(g.platform.PaintHeight(), g.frame.height);
    g.platform.PresentFrame(g.frame, w, h, dstX, 0);
    ClearFrame(g.frame);
}

} // namespace ek
