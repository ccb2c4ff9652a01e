#include "world/object_check.h"

#include "world/field.h"

namespace ek {
namespace {

std::string OffTheMap(int slot, const GameObject& o)
{
    return "Objekt " + std::to_string(slot) + " steht außerhalb der Karte (Zeile " + std::to_string(o.row) +
           ", Spalte " + std::to_string(o.col) + ").";
}

} // namespace

std::string FindObjectFault(const GameObject (&objects)[ObjectSlots])
{
    for (int slot = 0; slot < ObjectSlots; ++slot) {
        const GameObject& o = objects[slot];
        if (slot >= FirstFreeSlot && o.active == 0)
            continue;
        if (!InMap(o.row, o.col))
            return OffTheMap(slot, o);
        if (o.target != NoTarget && !IsSlot(o.target))
            return "Objekt " + std::to_string(slot) + " verfolgt das unbekannte Objekt " + std::to_string(o.target) +
                   ".";
    }
    return {};
}

std::string MakeSavedObjectsSafe(GameObject (&objects)[ObjectSlots], bool deathmatch, ObjectRepairs& done)
{
    done = {};
    // Player 1 comes back from his slot by the transformation cheat, player 2 only by a deathmatch respawn.
    for (int slot = 0; slot < FirstFreeSlot; ++slot) {
        const GameObject& o = objects[slot];
        const bool mayComeBack = slot == 0 || deathmatch;
        if ((o.active != 0 || mayComeBack) && !InMap(o.row, o.col))
            return OffTheMap(slot, o);
    }
    // A slot off the map is emptied whether in use or not: a blow at it would lay a corpse there, so
    // nobody may keep pursuing it either.
    bool freed[ObjectSlots] = {};
    for (int slot = 0; slot < ObjectSlots; ++slot) {
        GameObject& o = objects[slot];
        if (InMap(o.row, o.col))
            continue;
        done.removed += o.active != 0 ? 1 : 0;
        o = GameObject{};
        o.target = NoTarget;
        freed[slot] = true;
    }
    // Free slots count too: the cheat brings player 1 back with whatever his slot holds.
    for (GameObject& o : objects) {
        if (o.target == NoTarget)
            continue;
        if (!IsSlot(o.target)) {
            o.target = NoTarget;
            ++done.targetsCleared;
        } else if (freed[o.target]) {
            o.target = NoTarget;
        }
    }
    return {};
}

} // namespace ek
