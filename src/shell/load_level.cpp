// Placeholder: not written yet.
#include "shell/load_level.h"

namespace ek {

void LoadLevel(Game&, uint8_t, const std::string&) {}

} // namespace ek
