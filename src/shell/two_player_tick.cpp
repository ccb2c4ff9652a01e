// Placeholder: not written yet.
#include "shell/play_ticks.h"

namespace ek {

void TwoPlayerTick(Game&) {}

} // namespace ek
