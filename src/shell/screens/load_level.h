// Loading a level into the world: the file of a level number or a user's map, the players carried over,
// the caption, the message lines, the music and the briefing. Called by the new game, the stairs and the
// level-jump cheat.
#pragma once
#include <cstdint>
#include <string>

#include "shell/game.h"
#include "world/io_error.h"

namespace ek {

// path empty: the level file of `number`. A failed load leaves the world untouched and throws IoError.
void LoadLevel(Game& g, uint8_t number, const std::string& path = {});

} // namespace ek
