// Placeholder: not written yet.
#include "shell/input.h"

namespace ek {

void FormKeyDown(Game&, int32_t) {}
void FormKeyUp(Game&, int32_t) {}
void FormKeyPress(Game&, char32_t) {}
void BildClick(Game&) {}
void ClearKeyState(WorldState&) {}

} // namespace ek
