// Placeholder: not written yet.
#include "sim/slots.h"

namespace ek {

int FindFreeSlot(const WorldState&) { return -1; }
int FindHighestFreeSlotAbove(const WorldState&, int) { return -1; }

} // namespace ek
