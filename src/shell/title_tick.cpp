// Placeholder: not written yet.
#include "shell/screen_ticks.h"

namespace ek {

void TitleTick(Game&) {}

} // namespace ek
