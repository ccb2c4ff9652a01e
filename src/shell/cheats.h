// The cheat codes typed during play: the buffer of upper-cased characters and the five codes tested
// after every character. Called by OnCharacter.
#pragma once
#include "shell/game.h"

namespace ek {

// Appends the character (as Windows-1252, a to z upper-cased) and sets the timeout.
void AppendCheatCharacter(WorldState& w, char32_t character);
// Tests the whole buffer against the codes; a match clears it, so one character completes one code.
void TestCheatCodes(Game& g);

} // namespace ek
