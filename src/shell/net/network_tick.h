// The play of a network game, one timer event at a time: the local player's input for the next tick
// within the delay, then every tick whose inputs (and stairs answers) both machines have, each run by the
// one play tick of the rules and drawn for this machine's hero; between levels the briefing that both
// leave together; and the note while the partner is awaited. Called by NetworkTimer.
#pragma once
#include <cstdint>

#include "shell/net/network_game.h"
#include "sim/play_tick.h"

namespace ek {

struct Game;

// The input delay for a measured round trip: 1 tick on a LAN, at most 3.
uint8_t InputDelayFor(uint32_t roundTripMs);
// The briefing of the level just loaded; its screen changes nothing the two machines share.
void EnterNetworkBriefing(Game& g);
void AgreeAnswer(NetworkGame& n, uint32_t tick, uint8_t player, bool yes);
// The world after `tick`, while it is among the recent ones.
const WorldState* RecentWorld(const NetworkGame& n, uint32_t tick);
void PlayNetworkTimer(Game& g);
// One tick of the rules from both players' agreed inputs: their keys pressed (every other key up), the
// characters they typed, the play tick, the tick's sound. The same on both machines.
void PlayAgreedTick(Game& g, const std::array<net::PlayerInput, 2>& both, PlayTickHost& host);

} // namespace ek
