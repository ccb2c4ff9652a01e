// Placeholder: not written yet.
#include "shell/save_game.h"

namespace ek {

void SaveGame(Game&) {}
void LoadGame(Game&) {}
std::vector<uint8_t> EncodeSaveGame(const WorldState&) { return {}; }
void ApplySaveGame(WorldState&, const std::vector<uint8_t>&, const std::string&) {}

} // namespace ek
