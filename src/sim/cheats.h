// The cheat codes typed during play: the buffer of upper-cased characters with its timeout, the four
// codes that act at once, and the level jump, whose question the flow asks. Called by OnCharacter and
// the play ticks.
#pragma once
#include "world/world_state.h"

namespace ek {

// Appends the character (as Windows-1252, a to z upper-cased) and sets the timeout.
void AppendCheatCharacter(WorldState& w, char32_t character);
// A step of every play tick: the buffer is emptied one second after the last key.
void CountDownCheatBuffer(WorldState& w);
// Tests the whole buffer against "BRAV", "GLOM", "PURGE" and "QVIS"; a match clears it, so one character
// completes one code.
void ApplyCheatCodes(WorldState& w);
// "HOPZ" and two digits: the level to ask about (above 15 the ending), else 0. Digits that name no
// level get only a message.
int LevelJumpDue(WorldState& w);

} // namespace ek
