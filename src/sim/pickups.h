// Potions, gold and the key, taken by walking over them. Called once per play tick.
#pragma once
#include "world/world_state.h"

namespace ek {

void CollectItems(WorldState& w);

} // namespace ek
