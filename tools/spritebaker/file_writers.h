// Writers of the baked images: 24-bit uncompressed Windows bitmaps for the game folder and an
// uncompressed PNG for the contact sheet. Called by the baker's main program.
#pragma once
#include "image.h"

#include <string>

namespace bake {

// Writes only the colour; see-through pixels are written with the colour they hold (black in the sheets).
void WriteBmp(const Image& img, const std::string& path);
void WritePng(const Image& img, const std::string& path);

} // namespace bake
