#include "sim/slots.h"

namespace ek {

int FindFreeSlot(const WorldState& w)
{
    for (int s = FirstFreeSlot; s <= LastSlot; ++s)
        if (w.ObjectTable[s].active == 0)
            return s;
    return -1;
}

int FindHighestFreeSlotAbove(const WorldState& w, int above)
{
    const int lowest = above < 0 ? 0 : above + 1;
    for (int s = LastSlot; s >= lowest; --s)
        if (w.ObjectTable[s].active == 0)
            return s;
    return -1;
}

} // namespace ek
