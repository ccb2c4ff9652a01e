// The save-game file: its 15508 bytes written from the world, and read back into a scratch image that is
// checked before anything of the world is touched. Used by the save and load commands and the fuzzers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/object_check.h"
#include "world/world_state.h"

namespace ek {

// Everything a save game replaces.
struct SaveImage {
    uint8_t deathmatch = 0;
    uint8_t levelNumber = 0;
    PlayerState players[2] = {};
    uint8_t frameCounter = 0;
    uint8_t tiles[MapFields] = {};
    GameObject objects[ObjectSlots] = {};
    ObjectRepairs repairs; // what the reader mended in the objects
    int valuesMended = 0;  // flags, spells and name lengths no game writes, set right
};

std::vector<uint8_t> EncodeSaveGame(const WorldState& w);
// Throws IoError with a plain German reason: short, not on a level of the game, or holding what cannot
// be made safe (MakeSavedObjectsSafe). Values no game writes are mended and counted. Bytes beyond the save game's size are ignored, as a longer file
// loads.
SaveImage DecodeSaveFile(const std::vector<uint8_t>& bytes, const std::string& nameForErrors);
// Decodes and, only if the whole file can be played, replaces the world's saved members; what was
// mended is told in one message line.
void ApplySaveGame(WorldState& w, const std::vector<uint8_t>& bytes, const std::string& nameForErrors);

} // namespace ek
