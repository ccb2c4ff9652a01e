// A fingerprint of the whole world record, random generator included, so that two runs of the same
// script can be compared tick by tick. Used by the golden replays and the headless runner's dump.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// FNV-1a (64 bit) over the bytes of every member in declaration order; the compiler's padding between
// members is left out, so the value depends only on what the game stored.
uint64_t WorldDigest(const WorldState& w);

} // namespace ek
