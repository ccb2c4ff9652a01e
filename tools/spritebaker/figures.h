// The six creature races in all their poses (object cells 0 to 167; 168 stays empty), rendered in the
// game's isometric view. Called by the sheet assembler and, for the dialog pictures, by pictures.cpp.
#pragma once
#include "image.h"
#include "render.h"

namespace bake {

Image BakeObjectCell(int n);

// The figure of race `type` in pose k (as in the cell numbering) added to a scene, feet at `feet`.
void AddCreature(Scene& s, Palette& p, int type, int k, Vec3 feet);

} // namespace bake
