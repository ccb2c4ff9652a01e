/*
 * Draws the shared pieces of the text screens straight into the frame, placed by ViewWidth, and
 * steps the FrameCounter that picks the demons' cell.
 */
#include "render/screen_parts.h"

#include "render/panels.h"

namespace ek {
namespace {

constexpr int32_t StoneSize = 128;
constexpr int32_t FirstDemonCell = 56; // flying demon, facing down: 21 cells of its flight
constexpr uint8_t LastScreenCount = 20;

} // namespace

void DrawScreenLines(const WorldState& w, OffscreenFrame& f, int32_t top, std::span<const ScreenLine> lines)
{
    for (const ScreenLine& line : lines)
        DrawCentredText(w, f, top + line.offset, line.size, line.utf8);
}

void DrawStoneRow(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, int32_t y)
{
    // Inclusive, so a partly covered last column gets its tile too: ViewWidth 800 gives c from 0
    // to 6.
    for (int32_t c = 0; c <= w.ViewWidth / StoneSize; ++c)
        DrawPicture(f, s, StoneSize * c, y, Picture::StoneTexture);
}

void DrawHeadingFigures(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, int32_t y, int32_t size,
                        std::string_view utf8)
{
    f.fontSize = size;
    // Measured after fontSize is set, since TextWidth is given no size.
    const int32_t x = (w.ViewWidth - TextWidth(f, utf8)) / 2;
    const int32_t cell = FirstDemonCell + w.FrameCounter;
    DrawCell(f, s, x - 50, y, cell);
    DrawCell(f, s, w.ViewWidth - x + 10, y, cell);
}

void AdvanceScreenCounter(WorldState& w)
{
    // 20 becomes 21 and then 0, so the demon cells run from 56 to 76.
    w.FrameCounter = uint8_t(w.FrameCounter + 1);
    if (w.FrameCounter > LastScreenCount)
        w.FrameCounter = 0;
}

} // namespace ek
