// The field tiles 0 to 20 of the dungeon, rendered in the game's isometric view for one brightness band
// (for the door, band = door state). Called by the sheet assembler.
#pragma once
#include "image.h"

namespace bake {

Image BakeTile(int type, int band);

} // namespace bake
