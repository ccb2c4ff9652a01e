// The six message lines over the play view: adding, scrolling and the per-tick ageing. Called by the
// level loader, cheats, spells, pickups and the game ticks; drawn by the renderer's panels.
#pragma once
#include <string_view>

#include "world/world_state.h"

namespace ek {

// Text in UTF-8 (as the source writes it); stored as Windows-1252 like every text in the world.
void AddMessage(WorldState& w, std::string_view utf8);
void ScrollMessages(WorldState& w);
// Once per play tick: after 25 quiet ticks the oldest line leaves.
void AgeMessages(WorldState& w);

} // namespace ek
