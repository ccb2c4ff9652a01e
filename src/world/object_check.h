// The check that every object read from a file stands on the map and pursues a real slot, so that no
// later access leaves the 101 x 101 layers or the 101 slots, and the repair of what a save game may
// hold. Used by the level-file and save-game readers.
#pragma once
#include <string>

#include "world/world_state.h"

namespace ek {

// Empty when the objects are sound; otherwise a plain German reason naming the first bad slot.
// Slots 0 and 1 are checked whatever their `active` says, since the players come into play from them;
// free slots from 2 on may hold anything, nothing reads them before they are filled anew.
std::string FindObjectFault(const GameObject (&objects)[ObjectSlots]);

// What MakeSavedObjectsSafe changed: objects in use off the map taken out, targets beyond the table
// forgotten.
struct ObjectRepairs {
    int removed = 0;
    int targetsCleared = 0;
    bool Any() const { return removed > 0 || targetsCleared > 0; }
};

// A save game holds a game in progress, which the player would lose with a refusal: a target beyond the
// table becomes none in every slot (the creatures read it that way), a slot off the map other than a
// player's is emptied and nobody pursues it any more. Returns the reason when what is left cannot be
// played: a player off the map who is in play or may come back from his slot (player 1 always, by a
// cheat; player 2 in a deathmatch, where he also drops his key where he lay).
std::string MakeSavedObjectsSafe(GameObject (&objects)[ObjectSlots], bool deathmatch, ObjectRepairs& done);

} // namespace ek
