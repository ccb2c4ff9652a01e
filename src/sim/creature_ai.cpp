// Placeholder: not written yet.
#include "sim/creature_ai.h"

namespace ek {

bool CanSee(const WorldState&, int, int) { return false; }
bool InReach(const WorldState&, int, int) { return false; }
void UpdateCreatures(WorldState&) {}

} // namespace ek
