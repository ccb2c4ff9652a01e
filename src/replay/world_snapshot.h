// The world record at a replay's start, as bytes packed in runs, and the checks that make a snapshot
// read from a file safe to play. Used by the replay writer and reader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_state.h"

namespace ek {

// Runs of equal bytes (the layers are mostly one value) shrink to two bytes each.
void PackWorld(const WorldState& w, std::vector<uint8_t>& out);
// Empty when the bytes unpack to exactly one world record that the game can play; else a plain German
// reason. `out` is changed only on success.
std::string UnpackWorld(const uint8_t* packed, size_t size, WorldState& out);

} // namespace ek
