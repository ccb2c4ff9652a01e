// Assembles the colour sheet and the mask sheet from the baked tiles, figures, items and pictures, and
// the contact sheet that shows all of it enlarged. Called by the baker's main program.
#pragma once
#include "image.h"

#include <array>
#include <vector>

namespace bake {

struct BakedArt {
    std::array<std::array<Image, 3>, 21> tiles; // [type][band − 1]
    std::vector<Image> objectCells;             // 0 to 168
    std::vector<Image> smallCells;              // 169 to 200, index n − 169
    Image stone, picture1, picture2;
};

BakedArt BakeAllArt();
void AssembleSheets(const BakedArt& art, Image& colour, Image& mask);
Image BuildContactSheet(const BakedArt& art);

} // namespace bake
