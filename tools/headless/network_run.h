// A network game without a window: emberkeep-headless --host or --join. The script's newgame line
// gives the player's name and figure (and on the host the mode and the level); its other events are
// this player's own, delivered before the input of the agreed tick they name. Called by
// RunHeadlessCommand.
#pragma once
#include <cstdint>
#include <vector>

#include "headless_command.h"
#include "headless_script.h"
#include "shell/headless/headless_game.h"

namespace ek {

// Plays until c.ticks agreed ticks have run on both machines; digests gets the simulation digest after
// each. Returns ExitDone, or ExitNetworkEnded with the reason on stderr.
int RunNetworkScript(HeadlessGame& h, const HeadlessCommand& c, const Script& script, std::vector<uint64_t>& digests);

} // namespace ek
