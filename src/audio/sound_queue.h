// The sound queue: every event of a tick offers its effect with a priority, and the tick plays the one
// winner at its very end. Offered by the simulation, cheats and flow; played by the game ticks.
#pragma once
#include <cstdint>
#include <string_view>

#include "audio/sounds.h"
#include "world/menu_checks.h"
#include "world/world_state.h"

namespace ek {

class AudioDevice;

// A strictly higher priority replaces the pending effect; an equal one never does.
void QueueSound(WorldState& w, uint8_t priority, std::string_view name);
void QueueSound(WorldState& w, const SoundEffect& effect);
// Plays the pending effect from "sound/" if "&Sound" is checked, then empties the queue in any case.
void PlayQueuedSound(WorldState& w, AudioDevice& audio, const MenuChecks& checks);

} // namespace ek
