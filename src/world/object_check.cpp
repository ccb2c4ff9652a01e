#include "world/object_check.h"

#include "world/field.h"

namespace ek {

std::string FindObjectFault(const GameObject (&objects)[ObjectSlots])
{
    for (int slot = 0; slot < ObjectSlots; ++slot) {
        const GameObject& o = objects[slot];
        if (slot >= FirstFreeSlot && o.active == 0)
            continue;
        if (!InMap(o.row, o.col))
            return "Objekt " + std::to_string(slot) + " steht außerhalb der Karte (Zeile " + std::to_string(o.row) +
                   ", Spalte " + std::to_string(o.col) + ").";
        if (o.target != NoTarget && !IsSlot(o.target))
            return "Objekt " + std::to_string(slot) + " verfolgt das unbekannte Objekt " + std::to_string(o.target) + ".";
    }
    return {};
}

} // namespace ek
