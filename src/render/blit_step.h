// A rectangle of the sheets and one masked draw of it, kept in a list so that a picture can be drawn
// band by band in the order the list gives. Filled by the map renderer, drawn by the blitters.
#pragma once
#include <cstdint>

namespace ek {

struct SheetRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

struct BlitStep {
    SheetRect src;
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t shape = -1; // the tile or cell the rectangle is, for its runs; -1 for none
};

} // namespace ek
