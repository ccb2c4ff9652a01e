// Placeholder: not written yet.
#include "shell/screen_ticks.h"

namespace ek {

void CreditsTick(Game&) {}

} // namespace ek
