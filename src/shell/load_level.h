// Loading a level into the world: the file of a level number or a user's map, the players carried over,
// the caption, the message lines, the music and the briefing. Called by the new game, the stairs and the
// level-jump cheat.
#pragma once
#include <cstdint>
#include <string>

#include "shell/game.h"
#include "world/io_error.h"

namespace ek {

// Thrown when the level has loaded and only its briefing music could not be started, so that callers
// undo nothing.
class LevelMusicError : public IoError {
public:
    using IoError::IoError;
};

// path empty: the level file of `number`. A failed load leaves the world untouched and throws IoError.
void LoadLevel(Game& g, uint8_t number, const std::string& path = {});

} // namespace ek
