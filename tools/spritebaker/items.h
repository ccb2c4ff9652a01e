// The small cells 169 to 200: pickups, gold, potions, fireball, meteor, smoke, sparkles, the key and the
// status panel's spell and key icons. Called by the sheet assembler.
#pragma once
#include "image.h"

namespace bake {

Image BakeSmallCell(int n);

} // namespace bake
