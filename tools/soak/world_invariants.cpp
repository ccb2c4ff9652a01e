/*
 * Reads a world without changing it and reports which rules it breaks. CheckWorld goes through the
 * active objects, then the players, and last runs the save repair over the object table. Each
 * broken rule passes through Note, which files it under its kind. The fault's enum value is the
 * index into the report array, so a new kind needs WorldFaultKinds raised along with it.
 */
#include "world_invariants.h"

#include <cstring>

#include "world/field.h"
#include "world/object_check.h"

namespace ek {
namespace {

void Note(WorldCheck& c, WorldFault f, int slot, const std::string& detail)
{
    WorldFaultReport& r = c.first[int(f)];
    // An entry already filled is left alone, and the count with it: three objects off the map give
    // found == 1 and the detail of the lowest slot.
    if (r.fault != WorldFault::None)
        return;
    r.fault = f;
    r.slot = slot;
    r.detail = detail;
    ++c.found;
}

std::string Describe(const GameObject& o)
{
    return "type " + std::to_string(o.type) + " frame " + std::to_string(o.frame) + " row " + std::to_string(o.row) +
           " col " + std::to_string(o.col) + " target " + std::to_string(o.target) + " health " +
           std::to_string(o.health);
}

} // namespace

const char* WorldFaultName(WorldFault f)
{
    switch (f) {
    case WorldFault::None: return "none";
    case WorldFault::OffMap: return "object off the map";
    case WorldFault::BadTarget: return "target not a slot";
    case WorldFault::BadFrame: return "frame not drawable";
    case WorldFault::BadMana: return "mana above 100";
    case WorldFault::UnloadableSave: return "save would not load";
    }
    return "?";
}

WorldCheck CheckWorld(const WorldState& w, bool fromFile)
{
    WorldCheck c;
    for (int slot = 0; slot < ObjectSlots; ++slot) {
        const GameObject& o = w.ObjectTable[slot];
        if (o.active == 0)
            continue;
        if (!InMap(o.row, o.col))
            Note(c, WorldFault::OffMap, slot, Describe(o));
        if (o.target != NoTarget && !IsSlot(o.target))
            Note(c, WorldFault::BadTarget, slot, Describe(o));
        if (!fromFile && o.frame > LastSmallCell)
            Note(c, WorldFault::BadFrame, slot, Describe(o));
    }
    for (int p = 0; p < PlayerCount; ++p)
        if (!fromFile && w.Players[p].mana > FullMana)
            Note(c, WorldFault::BadMana, p, "mana " + std::to_string(w.Players[p].mana));
    // Saved now, would the world load again? The save reader mends what it can; what is left is a fault.
    GameObject saved[ObjectSlots];
    // The repair writes to the array it is given, so it gets a copy and the running world stays as
    // it was. Copying bytes needs GameObject to stay trivially copyable.
    std::memcpy(saved, w.ObjectTable, sizeof saved);
    ObjectRepairs repairs;
    const std::string saveFault = MakeSavedObjectsSafe(saved, w.Deathmatch == 1, repairs);
    // This fault is about the table as a whole, so it carries -1 for the slot and the reader's own
    // text.
    if (!saveFault.empty())
        Note(c, WorldFault::UnloadableSave, -1, saveFault);
    return c;
}

} // namespace ek
