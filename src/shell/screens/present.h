// Copying the frame to the paint box: the whole box (then cleared), or one half in the two-player game.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

void PresentFrame(Game& g);
// Copies the left width x height of the frame to (dstX, 0) of the paint box, then clears the frame.
void PresentHalf(Game& g, int32_t width, int32_t dstX);

} // namespace ek
