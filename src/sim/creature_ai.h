// The creatures' behaviour for one tick: cooldowns, falling and the lava demon's rising, choosing a
// victim, turning, walking around obstacles and attacking. Called by the play ticks and the credits demo.
#pragma once
#include "world/world_state.h"

namespace ek {

bool CanSee(const WorldState& w, int a, int b);
bool InReach(const WorldState& w, int a, int b);
void UpdateCreatures(WorldState& w);

} // namespace ek
