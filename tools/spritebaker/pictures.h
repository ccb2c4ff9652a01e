// The pictures: the tiling stone texture, the two story scenes, the about window's 16 logo frames, the
// new-game dialog's warrior pictures and the window icon. Called by the sheet assembler and main.
#pragma once
#include "image.h"

namespace bake {

Image BakeStoneTexture();
Image BakeCastlePicture(); // the hero before the castle of Korrund at sunrise
Image BakeCellPicture();   // the dark cell deep in the dungeon
Image BakeLogoFrame(int frame);
Image BakeWarriorPicture(bool female);
Image BakeWindowIcon();
// The desktop's icon of the game: the window icon's scene rendered at size × size (16 to 256), not scaled.
Image BakeDesktopIcon(int size);

} // namespace bake
