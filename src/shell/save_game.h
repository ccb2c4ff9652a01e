// Save games: the running game written to a file of the user's choice, and read back from any screen
// straight into play. Called by the menu commands.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/game.h"

namespace ek {

void SaveGame(Game& g);
void LoadGame(Game& g);

// The 15508 bytes of a save game, and their reading into the world (all or nothing; throws IoError).
std::vector<uint8_t> EncodeSaveGame(const WorldState& w);
void ApplySaveGame(WorldState& w, const std::vector<uint8_t>& bytes, const std::string& nameForErrors);

} // namespace ek
