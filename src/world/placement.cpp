// Placeholder: not written yet.
#include "world/placement.h"

namespace ek {

bool PlaceAtRandomFloor(WorldState&, int) { return false; }

} // namespace ek
