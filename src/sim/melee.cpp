// Placeholder: not written yet.
#include "sim/melee.h"

namespace ek {

bool InSwordRange(const WorldState&, int, int) { return false; }
void SwordBlow(WorldState&, int) {}
void CreatureAttack(WorldState&, int) {}
void StrikeDown(WorldState&, int, int) {}

} // namespace ek
