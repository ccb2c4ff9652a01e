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

void OccupySlot(GameObject& o, int32_t x, int32_t y, int32_t row, int32_t col, uint8_t type, uint8_t frame)
{
    o.active = 1;
    o.x = x;
    o.y = y;
    o.row = row;
    o.col = col;
    o.health = 0;
    o.type = type;
    o.frame = frame;
    // A reused slot may still name the victim of whatever lay there before; a new object pursues nobody.
    o.target = NoTarget;
}

} // namespace ek
