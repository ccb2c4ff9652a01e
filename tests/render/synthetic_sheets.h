// Sprite sheets for the drawing tests, built in memory: every tile band, object cell, small cell and
// picture a solid colour of its own, opaque in the mask, so a pixel of the frame tells what was drawn.
#pragma once
#include <cstdint>

#include "render/sheets.h"

namespace ek::test {

// Colours as frame pixels (0xFFRRGGBB).
uint32_t TilePixel(int tile, int brightness);
uint32_t CellPixel(int cell);
uint32_t StonePixel();
uint32_t PicturePixel(Picture p);

void BuildSyntheticSheets(SpriteSheets& s);

// A bright pixel of antialiased white text; no sheet colour above is one.
inline bool IsInk(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) > 0xC0 && ((pixel >> 8) & 0xFF) > 0xC0 && (pixel & 0xFF) > 0xC0;
}

} // namespace ek::test
