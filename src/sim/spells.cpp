// Placeholder: not written yet.
#include "sim/spells.h"

namespace ek {

bool CastSpell(WorldState&, int) { return false; }
void LaunchProjectile(WorldState&, int, uint8_t, int) {}
void LaunchFireball(WorldState&, int) {}
void UpdateProjectiles(WorldState&) {}

} // namespace ek
