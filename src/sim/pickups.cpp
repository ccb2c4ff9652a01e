// Placeholder: not written yet.
#include "sim/pickups.h"

namespace ek {

void CollectItems(WorldState&) {}

} // namespace ek
