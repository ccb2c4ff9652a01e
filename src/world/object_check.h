// The check that every object read from a file stands on the map and pursues a real slot, so that no
// later access leaves the 101 x 101 layers or the 101 slots. Used by the level-file and save-game
// readers.
#pragma once
#include <string>

#include "world/world_state.h"

namespace ek {

// Empty when the objects are sound; otherwise a plain German reason naming the first bad slot.
// Slots 0 and 1 are checked whatever their `active` says, since the players come into play from them;
// free slots from 2 on may hold anything, nothing reads them before they are filled anew.
std::string FindObjectFault(const GameObject (&objects)[ObjectSlots]);

} // namespace ek
