// The level file: its name from a level number, and the reading of its 15950 bytes into a scratch image
// that is checked before anything of the world is touched. Used by LoadLevel and the level tools.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_state.h"

namespace ek {

struct LevelImage {
    uint8_t tiles[MapFields] = {};
    GameObject objects[ObjectSlots] = {};
    struct LevelInfo info = {};
};

// "level/level" + N + ".map" for 1..15, "level/intro" + K + ".map" from 250; empty for no file.
std::string LevelFileName(int number);
// Throws IoError with a plain German reason: missing, short, or holding objects off the map.
LevelImage ReadLevelFile(const std::string& path);
LevelImage DecodeLevelFile(const std::vector<uint8_t>& bytes, const std::string& nameForErrors);
std::vector<uint8_t> EncodeLevelFile(const LevelImage& image);

} // namespace ek
