// The paint box's picture as the last tick left it, saved as an image file (PNG by the name's ending).
// Used by the runner's --png.
#pragma once
#include <string>

#include "shell/headless/scripted_platform.h"

namespace ek {

bool SavePaintPicture(ScriptedPlatform& p, const std::string& path);

} // namespace ek
